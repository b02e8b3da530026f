#!/usr/bin/env python3
"""Independent reference of the simulated seats' made-up statistics.

Usage: made_up_stats_oracle.py SEED NAME_HEX...
Prints one line per name: the hand count, then count and total of each of the 43
statistics in table order, separated by spaces. Names come hex-encoded so that any bytes
pass the command line.
"""
import math
import struct
import sys

MASK = (1 << 64) - 1


def rotl(x, b):
    return ((x << b) | (x >> (64 - b))) & MASK


def siphash13(data, k0=0, k1=0):
    v = [k0 ^ 0x736F6D6570736575, k1 ^ 0x646F72616E646F6D,
         k0 ^ 0x6C7967656E657261, k1 ^ 0x7465646279746573]

    def sipround():
        v[0] = (v[0] + v[1]) & MASK; v[1] = rotl(v[1], 13); v[1] ^= v[0]; v[0] = rotl(v[0], 32)
        v[2] = (v[2] + v[3]) & MASK; v[3] = rotl(v[3], 16); v[3] ^= v[2]
        v[0] = (v[0] + v[3]) & MASK; v[3] = rotl(v[3], 21); v[3] ^= v[0]
        v[2] = (v[2] + v[1]) & MASK; v[1] = rotl(v[1], 17); v[1] ^= v[2]; v[2] = rotl(v[2], 32)

    padded = data + b"\0" * (7 - len(data) % 8)
    padded += bytes([len(data) & 0xFF])
    for i in range(0, len(padded), 8):
        m = struct.unpack("<Q", padded[i:i + 8])[0]
        v[3] ^= m
        sipround()
        v[0] ^= m
    v[2] ^= 0xFF
    for _ in range(3):
        sipround()
    return v[0] ^ v[1] ^ v[2] ^ v[3]


def draws(h):
    out = []
    for i in range(1, 5):
        z = (h + i * 0x9E3779B97F4A7C15) & MASK
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        out.append((z >> 11) * 2.0 ** -53)
    return out


def K(x):
    if x != x:
        return 0
    x = max(x, 0.0)
    r = math.floor(x)
    if x - r >= 0.5:  # exact for doubles: halves go up, away from zero
        r += 1
    return min(int(r), 4294967295)


def P(x):
    return min(max(x, 0.0), 100.0)


def record(name, seed):
    h = siphash13(name + b"\xff" + struct.pack("<Q", seed))
    u1, u2, u3, u4 = draws(h)
    if u1 < 0.2:
        V, rho = u2 * 6 + 11, u3 * (0.9 - 0.75) + 0.75
    elif u1 < 0.55:
        V, rho = u2 * 7 + 19, u3 * 0.13 + 0.75
    elif u1 < 0.75:
        V, rho = u2 * 8 + 27, u3 * (0.9 - 0.75) + 0.75
    else:
        V, rho = u2 * 26 + 36, u3 * 0.25 + 0.15
    L = rho * V
    H = K(math.exp(u4 * (math.log(4000) - math.log(30)) + math.log(30)))
    TV = K(H * 0.92)
    C = K(V * TV / 100)
    S = K(TV / 6)
    F3, CB, FC = K(TV / 20), K(L * TV / 150), K(C / 3)
    WT = K(min(V / 3 + 15, 40) * C / 100)
    F4, G4, SQ, LM, ST = K(TV / 40), K(TV / 120), K(TV / 25), K(TV * 0.5), K(TV / 5)
    CR, TC, FT = K(0.25 * C), K(L * TV / 400), K(C * 0.125)
    SC, SB, CI, CO, FP = K(TV * 0.125), K(TV / 10), K(L * TV / 260), K(L * TV / 350), K(C / 6)
    vpip_co = K(P(1.1 * V) * S / 100)
    rows = [
        (K(min(V, 100) * TV / 100), TV), (K(P(L) * TV / 100), TV), (K(L * TV / 600 / 6), S),
        (K(F3 * P(70 - L) / 100), F3), (K(CB * P(45 + L) / 100), CB),
        (K(FC * P(60 - V * 0.5) / 100), FC), (K((L / 40 + 0.2) * C), K(0.6 * C)), (WT, C),
        (K(WT * P(58 - V * 0.25) / 100), WT), (K(F4 * P(L / 3) / 100), F4),
        (K(G4 * P(70 - L) / 100), G4), (K(SQ * P(L / 3) / 100), SQ),
        (K(LM * P(V - L - 5) / 100), LM), (K(P(1.8 * L) * ST / 100), ST),
        (K(P(85 - V) * ST / 100), ST), (K(P(0.5 * L) * CR / 100), CR),
        (K(P(30 + 0.5 * L) * C / 100), C), (K((0.12 + L / 60) * C), CR),
        (K((L / 90 + 0.08) * C), K(C * 0.2)), (K((0.05 + L / 120) * C), K(0.15 * C)),
        (K(TC * P(L + 35) / 100), TC), (K(FT * P(55 - V * 0.5) / 100), FT),
        (K(P(0.6 * V) * S / 100), S), (K(P(0.8 * V) * S / 100), S), (vpip_co, S),
        (K(P(1.6 * V) * S / 100), S), (K(P(1.2 * V) * S / 100), S), (vpip_co, S),
        (K(P(0.6 * L) * S / 100), S), (K(P(0.8 * L) * S / 100), S),
        (K(P(1.1 * L) * S / 100), S), (K(P(1.6 * L) * S / 100), S),
        (K(P(1.2 * L) * S / 100), S), (K(P(0.3 * L) * S / 100), S),
        (K(P(1.4 * L) * SC / 100), SC), (K(P(2 * L) * SB / 100), SB),
        (K(P(1.6 * L) * SB / 100), SB), (K(P(88 - V) * SB / 100), SB),
        (K(P(80 - V) * SB / 100), SB), (K(CI * P(52 + L) / 100), CI),
        (K(P(L + 36) * CO / 100), CO), (K(FP * P(56 - V * 0.5) / 100), FP),
        (K(FP * P(64 - V * 0.5) / 100), FP),
    ]
    assert len(rows) == 43
    return [H] + [n for row in rows for n in row]


def main():
    seed = int(sys.argv[1])
    for name_hex in sys.argv[2:]:
        print(" ".join(str(n) for n in record(bytes.fromhex(name_hex), seed)))


if __name__ == "__main__":
    main()
