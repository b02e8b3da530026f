// The Winamax sample, "table-winamax-6.txt": 45 hands of a six-seat cash table.
// Made up for the simulator: its players, its table and its hands are no one's.

#include "table_sim/sample_texts.h"

namespace tarvo::table_sim {

// The byte-order mark, then the hands, each followed by blank lines.
const std::string_view WINAMAX_SAMPLE_TEXT =
    "\xEF\xBB\xBF"
    R"sample(Winamax Poker - CashGame - HandId: #4321987-101-1709406184 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:03:04 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (10€)
Seat 2: luckyduck (12.40€)
Seat 3: tarvofish77 (7.85€)
Seat 4: riverrat88 (16.12€)
Seat 5: foldmaster (9.60€)
Seat 6: NitPicker42 (13.33€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [7d Ac]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.20€ to 0.30€
Tarvo Hero calls 0.20€
*** FLOP *** [6d 7s Jd]
NitPicker42 bets 0.30€
Tarvo Hero folds
NitPicker42 collected 0.87€ from pot
*** SUMMARY ***
Total pot 0.87€ | Rake 0.03€
Board: [6d 7s Jd]
Seat 6: NitPicker42 (small blind) won 0.87€


Winamax Poker - CashGame - HandId: #4321987-102-1709406196 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:03:16 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (9.70€)
Seat 2: luckyduck (12.40€)
Seat 3: tarvofish77 (7.85€)
Seat 4: riverrat88 (16.12€)
Seat 5: foldmaster (9.60€)
Seat 6: NitPicker42 (13.60€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [Ad 9d]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero raises 0.20€ to 0.30€
luckyduck calls 0.20€
*** FLOP *** [8c 8d 5c]
Tarvo Hero bets 0.30€
luckyduck folds
Tarvo Hero collected 0.87€ from pot
*** SUMMARY ***
Total pot 0.87€ | Rake 0.03€
Board: [8c 8d 5c]
Seat 1: Tarvo Hero (small blind) won 0.87€


Winamax Poker - CashGame - HandId: #4321987-103-1709406209 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:03:29 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (9.97€)
Seat 2: luckyduck (12.10€)
Seat 3: tarvofish77 (7.85€)
Seat 4: riverrat88 (16.12€)
Seat 5: foldmaster (9.60€)
Seat 6: NitPicker42 (13.60€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [3h 7h]
*** PRE-FLOP ***
riverrat88 folds
foldmaster raises 0.20€ to 0.30€
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 calls 0.20€
*** FLOP *** [Js Qs As]
tarvofish77 checks
foldmaster bets 0.20€
tarvofish77 folds
foldmaster collected 0.82€ from pot
*** SUMMARY ***
Total pot 0.82€ | Rake 0.03€
Board: [Js Qs As]
Seat 5: foldmaster won 0.82€


Winamax Poker - CashGame - HandId: #4321987-104-1709406217 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:03:37 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (9.97€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.55€)
Seat 4: riverrat88 (16.12€)
Seat 5: foldmaster (9.92€)
Seat 6: NitPicker42 (13.60€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [9c 3h]
*** PRE-FLOP ***
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 raises 0.15€ to 0.25€
riverrat88 folds
tarvofish77 collected 0.35€ from pot
*** SUMMARY ***
Total pot 0.35€ | No rake
Seat 3: tarvofish77 (small blind) won 0.35€


Winamax Poker - CashGame - HandId: #4321987-105-1709406229 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:03:49 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (9.97€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.65€)
Seat 4: riverrat88 (16.02€)
Seat 5: foldmaster (9.92€)
Seat 6: NitPicker42 (13.60€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [7h Tc]
*** PRE-FLOP ***
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 calls 0.05€
foldmaster checks
*** FLOP *** [8s 3c 2s]
riverrat88 bets 0.10€
foldmaster folds
riverrat88 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [8s 3c 2s]
Seat 4: riverrat88 (small blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-106-1709406241 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:04:01 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (9.97€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.65€)
Seat 4: riverrat88 (16.11€)
Seat 5: foldmaster (9.82€)
Seat 6: NitPicker42 (13.60€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [6d Tc]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster raises 0.15€ to 0.25€
NitPicker42 calls 0.15€
*** FLOP *** [7c Td 9s]
foldmaster bets 0.25€
NitPicker42 folds
foldmaster collected 0.73€ from pot
*** SUMMARY ***
Total pot 0.73€ | Rake 0.02€
Board: [7c Td 9s]
Seat 5: foldmaster (small blind) won 0.73€


Winamax Poker - CashGame - HandId: #4321987-107-1709406253 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:04:13 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (9.97€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.65€)
Seat 4: riverrat88 (16.11€)
Seat 5: foldmaster (10.05€)
Seat 6: NitPicker42 (13.35€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [9d Kh]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.20€ to 0.30€
Tarvo Hero folds
NitPicker42 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 6: NitPicker42 (small blind) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-108-1709406267 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:04:27 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (9.87€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.65€)
Seat 4: riverrat88 (16.11€)
Seat 5: foldmaster (10.05€)
Seat 6: NitPicker42 (13.45€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [Qs 6d]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.20€ to 0.30€
Tarvo Hero calls 0.25€
luckyduck folds
*** FLOP *** [Kc 6h 7h]
Tarvo Hero checks
NitPicker42 bets 0.20€
Tarvo Hero folds
NitPicker42 collected 0.87€ from pot
*** SUMMARY ***
Total pot 0.87€ | Rake 0.03€
Board: [Kc 6h 7h]
Seat 6: NitPicker42 (button) won 0.87€


Winamax Poker - CashGame - HandId: #4321987-109-1709406281 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:04:41 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (9.57€)
Seat 2: luckyduck (11.95€)
Seat 3: tarvofish77 (7.65€)
Seat 4: riverrat88 (16.11€)
Seat 5: foldmaster (10.05€)
Seat 6: NitPicker42 (13.82€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [Ac 3d]
*** PRE-FLOP ***
riverrat88 folds
foldmaster raises 0.15€ to 0.25€
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
foldmaster collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 5: foldmaster won 0.40€


Winamax Poker - CashGame - HandId: #4321987-110-1709406289 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:04:49 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (9.57€)
Seat 2: luckyduck (11.90€)
Seat 3: tarvofish77 (7.55€)
Seat 4: riverrat88 (16.11€)
Seat 5: foldmaster (10.20€)
Seat 6: NitPicker42 (13.82€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [3s Ah]
*** PRE-FLOP ***
foldmaster folds
NitPicker42 folds
Tarvo Hero raises 0.15€ to 0.25€
luckyduck folds
tarvofish77 folds
riverrat88 folds
Tarvo Hero collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 1: Tarvo Hero won 0.40€


Winamax Poker - CashGame - HandId: #4321987-111-1709406305 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:05:05 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (9.72€)
Seat 2: luckyduck (11.90€)
Seat 3: tarvofish77 (7.50€)
Seat 4: riverrat88 (16.01€)
Seat 5: foldmaster (10.20€)
Seat 6: NitPicker42 (13.82€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [Jc Kc]
*** PRE-FLOP ***
NitPicker42 raises 0.15€ to 0.25€
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 calls 0.20€
foldmaster folds
*** FLOP *** [9c 3d 5c]
riverrat88 checks
NitPicker42 bets 0.35€
riverrat88 folds
NitPicker42 collected 0.92€ from pot
*** SUMMARY ***
Total pot 0.92€ | Rake 0.03€
Board: [9c 3d 5c]
Seat 6: NitPicker42 won 0.92€


Winamax Poker - CashGame - HandId: #4321987-112-1709406316 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:05:16 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (9.72€)
Seat 2: luckyduck (11.90€)
Seat 3: tarvofish77 (7.50€)
Seat 4: riverrat88 (15.76€)
Seat 5: foldmaster (10.10€)
Seat 6: NitPicker42 (14.14€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [2s 9s]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster calls 0.05€
NitPicker42 checks
*** FLOP *** [9d Jh 4h]
foldmaster checks
NitPicker42 bets 0.10€
foldmaster folds
NitPicker42 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [9d Jh 4h]
Seat 6: NitPicker42 (big blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-113-1709406327 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:05:27 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (9.72€)
Seat 2: luckyduck (11.90€)
Seat 3: tarvofish77 (7.50€)
Seat 4: riverrat88 (15.76€)
Seat 5: foldmaster (10€)
Seat 6: NitPicker42 (14.23€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [7d 4d]
*** PRE-FLOP ***
luckyduck raises 0.15€ to 0.25€
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 2: luckyduck won 0.40€


Winamax Poker - CashGame - HandId: #4321987-114-1709406336 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:05:36 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (9.62€)
Seat 2: luckyduck (12.05€)
Seat 3: tarvofish77 (7.50€)
Seat 4: riverrat88 (15.76€)
Seat 5: foldmaster (10€)
Seat 6: NitPicker42 (14.18€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [Js 9d]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster raises 0.15€ to 0.25€
NitPicker42 folds
Tarvo Hero folds
luckyduck calls 0.15€
*** FLOP *** [Jd 2d Qh]
luckyduck checks
foldmaster bets 0.35€
luckyduck folds
foldmaster collected 0.88€ from pot
*** SUMMARY ***
Total pot 0.88€ | Rake 0.02€
Board: [Jd 2d Qh]
Seat 5: foldmaster won 0.88€


Winamax Poker - CashGame - HandId: #4321987-115-1709406351 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:05:51 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (9.57€)
Seat 2: luckyduck (11.80€)
Seat 3: tarvofish77 (7.50€)
Seat 4: riverrat88 (15.76€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.18€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [2c 9h]
*** PRE-FLOP ***
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.15€ to 0.25€
Tarvo Hero calls 0.25€
luckyduck folds
tarvofish77 folds
*** FLOP *** [3s 6s Td]
NitPicker42 checks
Tarvo Hero checks
*** TURN *** [3s 6s Td][Kd]
NitPicker42 checks
Tarvo Hero checks
*** RIVER *** [3s 6s Td Kd][Jh]
NitPicker42 bets 0.30€
Tarvo Hero calls 0.30€
*** SHOW DOWN ***
NitPicker42 shows [4s Kc] (One pair : King)
Tarvo Hero shows [2c 9h] (High card : King)
NitPicker42 collected 1.19€ from pot
*** SUMMARY ***
Total pot 1.19€ | Rake 0.06€
Board: [3s 6s Td Kd Jh]
Seat 1: Tarvo Hero (button) showed [2c 9h] and lost with High card : King
Seat 6: NitPicker42 showed [4s Kc] and won 1.19€ with One pair : King


Winamax Poker - CashGame - HandId: #4321987-116-1709406362 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:06:02 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (9.02€)
Seat 2: luckyduck (11.75€)
Seat 3: tarvofish77 (7.40€)
Seat 4: riverrat88 (15.76€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.82€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [5s 7c]
*** PRE-FLOP ***
foldmaster raises 0.20€ to 0.30€
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster collected 0.45€ from pot
*** SUMMARY ***
Total pot 0.45€ | No rake
Seat 5: foldmaster won 0.45€


Winamax Poker - CashGame - HandId: #4321987-117-1709406372 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:06:12 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (9.02€)
Seat 2: luckyduck (11.75€)
Seat 3: tarvofish77 (7.35€)
Seat 4: riverrat88 (15.66€)
Seat 5: foldmaster (10.43€)
Seat 6: NitPicker42 (14.82€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [4d 9s]
*** PRE-FLOP ***
NitPicker42 folds
Tarvo Hero folds
luckyduck raises 0.15€ to 0.25€
tarvofish77 folds
riverrat88 calls 0.20€
foldmaster folds
*** FLOP *** [Jh 9d Ac]
riverrat88 checks
luckyduck checks
*** TURN *** [Jh 9d Ac][4s]
riverrat88 checks
luckyduck checks
*** RIVER *** [Jh 9d Ac 4s][Ad]
riverrat88 bets 0.30€
luckyduck calls 0.30€
*** SHOW DOWN ***
riverrat88 shows [8c 8h] (Two pairs : Ace and 8)
luckyduck shows [Kd 6c] (One pair : Ace)
riverrat88 collected 1.14€ from pot
*** SUMMARY ***
Total pot 1.14€ | Rake 0.06€
Board: [Jh 9d Ac 4s Ad]
Seat 2: luckyduck showed [Kd 6c] and lost with One pair : Ace
Seat 4: riverrat88 (small blind) showed [8c 8h] and won 1.14€ with Two pairs : Ace and 8


Winamax Poker - CashGame - HandId: #4321987-118-1709406385 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:06:25 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (9.02€)
Seat 2: luckyduck (11.20€)
Seat 3: tarvofish77 (7.35€)
Seat 4: riverrat88 (16.25€)
Seat 5: foldmaster (10.33€)
Seat 6: NitPicker42 (14.82€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [Ad 6c]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck raises 0.15€ to 0.25€
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
luckyduck collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 2: luckyduck won 0.40€


Winamax Poker - CashGame - HandId: #4321987-119-1709406401 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:06:41 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (9.02€)
Seat 2: luckyduck (11.35€)
Seat 3: tarvofish77 (7.35€)
Seat 4: riverrat88 (16.25€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.72€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [5h 3h]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 folds
riverrat88 raises 0.15€ to 0.25€
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
riverrat88 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 4: riverrat88 won 0.40€


Winamax Poker - CashGame - HandId: #4321987-120-1709406410 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:06:50 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (8.92€)
Seat 2: luckyduck (11.35€)
Seat 3: tarvofish77 (7.35€)
Seat 4: riverrat88 (16.40€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.67€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [2s 9h]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero raises 0.15€ to 0.25€
luckyduck calls 0.15€
*** FLOP *** [6d 3d Td]
Tarvo Hero checks
luckyduck checks
*** TURN *** [6d 3d Td][Ad]
Tarvo Hero checks
luckyduck checks
*** RIVER *** [6d 3d Td Ad][5c]
Tarvo Hero bets 0.25€
luckyduck calls 0.25€
*** SHOW DOWN ***
Tarvo Hero shows [2s 9h] (High card : Ace)
luckyduck shows [7s Kc] (High card : Ace)
luckyduck collected 0.95€ from pot
*** SUMMARY ***
Total pot 0.95€ | Rake 0.05€
Board: [6d 3d Td Ad 5c]
Seat 1: Tarvo Hero (small blind) showed [2s 9h] and lost with High card : Ace
Seat 2: luckyduck (big blind) showed [7s Kc] and won 0.95€ with High card : Ace


Winamax Poker - CashGame - HandId: #4321987-121-1709406424 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:07:04 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (8.42€)
Seat 2: luckyduck (11.80€)
Seat 3: tarvofish77 (7.35€)
Seat 4: riverrat88 (16.40€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.67€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [6s 2s]
*** PRE-FLOP ***
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck raises 0.20€ to 0.30€
tarvofish77 calls 0.20€
*** FLOP *** [3s Th 8d]
luckyduck bets 0.30€
tarvofish77 folds
luckyduck collected 0.87€ from pot
*** SUMMARY ***
Total pot 0.87€ | Rake 0.03€
Board: [3s Th 8d]
Seat 2: luckyduck (small blind) won 0.87€


Winamax Poker - CashGame - HandId: #4321987-122-1709406435 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:07:15 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (8.42€)
Seat 2: luckyduck (12.07€)
Seat 3: tarvofish77 (7.05€)
Seat 4: riverrat88 (16.40€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.67€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [Ad 8c]
*** PRE-FLOP ***
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 calls 0.05€
riverrat88 checks
*** FLOP *** [6h 2c 7d]
tarvofish77 checks
riverrat88 bets 0.10€
tarvofish77 folds
riverrat88 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [6h 2c 7d]
Seat 4: riverrat88 (big blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-123-1709406448 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:07:28 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (8.42€)
Seat 2: luckyduck (12.07€)
Seat 3: tarvofish77 (6.95€)
Seat 4: riverrat88 (16.49€)
Seat 5: foldmaster (10.28€)
Seat 6: NitPicker42 (14.67€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [7d 4s]
*** PRE-FLOP ***
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 raises 0.15€ to 0.25€
foldmaster calls 0.15€
*** FLOP *** [8d 2s Js]
riverrat88 bets 0.30€
foldmaster folds
riverrat88 collected 0.78€ from pot
*** SUMMARY ***
Total pot 0.78€ | Rake 0.02€
Board: [8d 2s Js]
Seat 4: riverrat88 (small blind) won 0.78€


Winamax Poker - CashGame - HandId: #4321987-124-1709406459 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:07:39 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (8.42€)
Seat 2: luckyduck (12.07€)
Seat 3: tarvofish77 (6.95€)
Seat 4: riverrat88 (16.72€)
Seat 5: foldmaster (10.03€)
Seat 6: NitPicker42 (14.67€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [6h 2h]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 raises 0.15€ to 0.25€
foldmaster folds
NitPicker42 folds
riverrat88 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 4: riverrat88 (button) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-125-1709406469 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:07:49 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (8.42€)
Seat 2: luckyduck (12.07€)
Seat 3: tarvofish77 (6.95€)
Seat 4: riverrat88 (16.87€)
Seat 5: foldmaster (9.98€)
Seat 6: NitPicker42 (14.57€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [7c 9c]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 calls 0.05€
Tarvo Hero checks
*** FLOP *** [6h Js Qh]
NitPicker42 bets 0.10€
Tarvo Hero folds
NitPicker42 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [6h Js Qh]
Seat 6: NitPicker42 (small blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-126-1709406481 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:08:01 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (8.32€)
Seat 2: luckyduck (12.07€)
Seat 3: tarvofish77 (6.95€)
Seat 4: riverrat88 (16.87€)
Seat 5: foldmaster (9.98€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [Qs 8s]
*** PRE-FLOP ***
tarvofish77 raises 0.20€ to 0.30€
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck calls 0.20€
*** FLOP *** [Th Td 3d]
luckyduck checks
tarvofish77 checks
*** TURN *** [Th Td 3d][6s]
luckyduck checks
tarvofish77 checks
*** RIVER *** [Th Td 3d 6s][Ah]
luckyduck bets 0.30€
tarvofish77 calls 0.30€
*** SHOW DOWN ***
luckyduck shows [Jd 8h] (One pair : Ten)
tarvofish77 shows [Qc 9h] (One pair : Ten)
tarvofish77 collected 1.19€ from pot
*** SUMMARY ***
Total pot 1.19€ | Rake 0.06€
Board: [Th Td 3d 6s Ah]
Seat 2: luckyduck (big blind) showed [Jd 8h] and lost with One pair : Ten
Seat 3: tarvofish77 showed [Qc 9h] and won 1.19€ with One pair : Ten


Winamax Poker - CashGame - HandId: #4321987-127-1709406492 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:08:12 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (8.27€)
Seat 2: luckyduck (11.47€)
Seat 3: tarvofish77 (7.54€)
Seat 4: riverrat88 (16.87€)
Seat 5: foldmaster (9.98€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [Jc Kc]
*** PRE-FLOP ***
riverrat88 raises 0.20€ to 0.30€
foldmaster folds
NitPicker42 folds
Tarvo Hero calls 0.30€
luckyduck folds
tarvofish77 folds
*** FLOP *** [5d 4c 3c]
riverrat88 bets 0.45€
Tarvo Hero folds
riverrat88 collected 1.17€ from pot
*** SUMMARY ***
Total pot 1.17€ | Rake 0.03€
Board: [5d 4c 3c]
Seat 4: riverrat88 won 1.17€


Winamax Poker - CashGame - HandId: #4321987-128-1709406505 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:08:25 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.42€)
Seat 3: tarvofish77 (7.44€)
Seat 4: riverrat88 (17.29€)
Seat 5: foldmaster (9.98€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [Kh 3h]
*** PRE-FLOP ***
foldmaster raises 0.20€ to 0.30€
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 calls 0.20€
*** FLOP *** [Qs 6d Jd]
riverrat88 checks
foldmaster bets 0.20€
riverrat88 folds
foldmaster collected 0.82€ from pot
*** SUMMARY ***
Total pot 0.82€ | Rake 0.03€
Board: [Qs 6d Jd]
Seat 5: foldmaster won 0.82€


Winamax Poker - CashGame - HandId: #4321987-129-1709406518 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:08:38 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.42€)
Seat 3: tarvofish77 (7.39€)
Seat 4: riverrat88 (16.99€)
Seat 5: foldmaster (10.30€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [6s 3c]
*** PRE-FLOP ***
NitPicker42 folds
Tarvo Hero folds
luckyduck raises 0.20€ to 0.30€
tarvofish77 folds
riverrat88 folds
foldmaster folds
luckyduck collected 0.45€ from pot
*** SUMMARY ***
Total pot 0.45€ | No rake
Seat 2: luckyduck won 0.45€


Winamax Poker - CashGame - HandId: #4321987-130-1709406528 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:08:48 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.57€)
Seat 3: tarvofish77 (7.39€)
Seat 4: riverrat88 (16.94€)
Seat 5: foldmaster (10.20€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [2h Jc]
*** PRE-FLOP ***
Tarvo Hero raises 0.15€ to 0.25€
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 1: Tarvo Hero won 0.40€


Winamax Poker - CashGame - HandId: #4321987-131-1709406543 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:09:03 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (8.12€)
Seat 2: luckyduck (11.57€)
Seat 3: tarvofish77 (7.39€)
Seat 4: riverrat88 (16.94€)
Seat 5: foldmaster (10.15€)
Seat 6: NitPicker42 (14.56€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [4s 8s]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 raises 0.20€ to 0.30€
riverrat88 calls 0.30€
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
*** FLOP *** [4h Ts Qd]
tarvofish77 checks
riverrat88 checks
*** TURN *** [4h Ts Qd][Js]
tarvofish77 checks
riverrat88 checks
*** RIVER *** [4h Ts Qd Js][Qc]
tarvofish77 bets 0.35€
riverrat88 calls 0.35€
*** SHOW DOWN ***
tarvofish77 shows [Th Ad] (Two pairs : Queen and Ten)
riverrat88 shows [Jh 5h] (Two pairs : Queen and Jack)
riverrat88 collected 1.38€ from pot
*** SUMMARY ***
Total pot 1.38€ | Rake 0.07€
Board: [4h Ts Qd Js Qc]
Seat 3: tarvofish77 showed [Th Ad] and lost with Two pairs : Queen and Ten
Seat 4: riverrat88 showed [Jh 5h] and won 1.38€ with Two pairs : Queen and Jack


Winamax Poker - CashGame - HandId: #4321987-132-1709406553 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:09:13 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (8.02€)
Seat 2: luckyduck (11.57€)
Seat 3: tarvofish77 (6.74€)
Seat 4: riverrat88 (17.67€)
Seat 5: foldmaster (10.15€)
Seat 6: NitPicker42 (14.51€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [Ac 7s]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.15€ to 0.25€
Tarvo Hero folds
luckyduck folds
NitPicker42 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 6: NitPicker42 (button) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-133-1709406567 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:09:27 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.47€)
Seat 3: tarvofish77 (6.74€)
Seat 4: riverrat88 (17.67€)
Seat 5: foldmaster (10.15€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [5h 7d]
*** PRE-FLOP ***
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck calls 0.05€
tarvofish77 checks
*** FLOP *** [5c 2c 2s]
luckyduck checks
tarvofish77 bets 0.10€
luckyduck folds
tarvofish77 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [5c 2c 2s]
Seat 3: tarvofish77 (big blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-134-1709406578 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:09:38 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.83€)
Seat 4: riverrat88 (17.67€)
Seat 5: foldmaster (10.15€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [Kd 2h]
*** PRE-FLOP ***
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 raises 0.20€ to 0.30€
riverrat88 folds
tarvofish77 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 3: tarvofish77 (small blind) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-135-1709406592 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:09:52 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.93€)
Seat 4: riverrat88 (17.57€)
Seat 5: foldmaster (10.15€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [5s Js]
*** PRE-FLOP ***
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 calls 0.05€
foldmaster checks
*** FLOP *** [Ad 9s Ts]
riverrat88 bets 0.10€
foldmaster folds
riverrat88 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [Ad 9s Ts]
Seat 4: riverrat88 (small blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-136-1709406605 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:10:05 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.93€)
Seat 4: riverrat88 (17.66€)
Seat 5: foldmaster (10.05€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [5d 3h]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck folds
tarvofish77 raises 0.15€ to 0.25€
riverrat88 folds
foldmaster calls 0.20€
NitPicker42 folds
*** FLOP *** [6c 7s 5s]
foldmaster checks
tarvofish77 checks
*** TURN *** [6c 7s 5s][9c]
foldmaster checks
tarvofish77 checks
*** RIVER *** [6c 7s 5s 9c][Qs]
foldmaster bets 0.30€
tarvofish77 calls 0.30€
*** SHOW DOWN ***
foldmaster shows [Ah 8d] (Straight 9 high)
tarvofish77 shows [6s 6h] (Trips of 6)
foldmaster collected 1.14€ from pot
*** SUMMARY ***
Total pot 1.14€ | Rake 0.06€
Board: [6c 7s 5s 9c Qs]
Seat 3: tarvofish77 showed [6s 6h] and lost with Trips of 6
Seat 5: foldmaster (small blind) showed [Ah 8d] and won 1.14€ with Straight 9 high


Winamax Poker - CashGame - HandId: #4321987-137-1709406616 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:10:16 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (7.97€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.38€)
Seat 4: riverrat88 (17.66€)
Seat 5: foldmaster (10.64€)
Seat 6: NitPicker42 (14.56€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [Ac Kh]
*** PRE-FLOP ***
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster raises 0.20€ to 0.30€
NitPicker42 folds
Tarvo Hero calls 0.20€
*** FLOP *** [2h Kc 5h]
Tarvo Hero checks
foldmaster bets 0.30€
Tarvo Hero folds
foldmaster collected 0.92€ from pot
*** SUMMARY ***
Total pot 0.92€ | Rake 0.03€
Board: [2h Kc 5h]
Seat 5: foldmaster (button) won 0.92€


Winamax Poker - CashGame - HandId: #4321987-138-1709406628 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:10:28 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (7.67€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.38€)
Seat 4: riverrat88 (17.66€)
Seat 5: foldmaster (10.96€)
Seat 6: NitPicker42 (14.51€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [5c As]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 raises 0.15€ to 0.25€
Tarvo Hero folds
luckyduck folds
NitPicker42 collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 6: NitPicker42 (button) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-139-1709406640 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:10:40 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (7.62€)
Seat 2: luckyduck (11.27€)
Seat 3: tarvofish77 (6.38€)
Seat 4: riverrat88 (17.66€)
Seat 5: foldmaster (10.96€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [Kc Jh]
*** PRE-FLOP ***
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck raises 0.20€ to 0.30€
tarvofish77 folds
luckyduck collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 2: luckyduck (small blind) won 0.40€


Winamax Poker - CashGame - HandId: #4321987-140-1709406650 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:10:50 UTC
Table: 'Kyoto' 6-max (real money) Seat #2 is the button
Seat 1: Tarvo Hero (7.62€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.28€)
Seat 4: riverrat88 (17.66€)
Seat 5: foldmaster (10.96€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
tarvofish77 posts small blind 0.05€
riverrat88 posts big blind 0.10€
Dealt to Tarvo Hero [5c Ts]
*** PRE-FLOP ***
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
tarvofish77 calls 0.05€
riverrat88 checks
*** FLOP *** [7s 5d Jd]
tarvofish77 bets 0.10€
riverrat88 folds
tarvofish77 collected 0.29€ from pot
*** SUMMARY ***
Total pot 0.29€ | Rake 0.01€
Board: [7s 5d Jd]
Seat 3: tarvofish77 (small blind) won 0.29€


Winamax Poker - CashGame - HandId: #4321987-141-1709406664 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:11:04 UTC
Table: 'Kyoto' 6-max (real money) Seat #3 is the button
Seat 1: Tarvo Hero (7.62€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.37€)
Seat 4: riverrat88 (17.56€)
Seat 5: foldmaster (10.96€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
riverrat88 posts small blind 0.05€
foldmaster posts big blind 0.10€
Dealt to Tarvo Hero [4d 8s]
*** PRE-FLOP ***
NitPicker42 raises 0.20€ to 0.30€
Tarvo Hero folds
luckyduck folds
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 collected 0.45€ from pot
*** SUMMARY ***
Total pot 0.45€ | No rake
Seat 6: NitPicker42 won 0.45€


Winamax Poker - CashGame - HandId: #4321987-142-1709406674 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:11:14 UTC
Table: 'Kyoto' 6-max (real money) Seat #4 is the button
Seat 1: Tarvo Hero (7.62€)
Seat 2: luckyduck (11.37€)
Seat 3: tarvofish77 (6.37€)
Seat 4: riverrat88 (17.51€)
Seat 5: foldmaster (10.86€)
Seat 6: NitPicker42 (14.81€)
*** ANTE/BLINDS ***
foldmaster posts small blind 0.05€
NitPicker42 posts big blind 0.10€
Dealt to Tarvo Hero [Qh Kd]
*** PRE-FLOP ***
Tarvo Hero folds
luckyduck raises 0.15€ to 0.25€
tarvofish77 folds
riverrat88 calls 0.25€
foldmaster folds
NitPicker42 folds
*** FLOP *** [7h 7c 4s]
luckyduck bets 0.30€
riverrat88 folds
luckyduck collected 0.92€ from pot
*** SUMMARY ***
Total pot 0.92€ | Rake 0.03€
Board: [7h 7c 4s]
Seat 2: luckyduck won 0.92€


Winamax Poker - CashGame - HandId: #4321987-143-1709406689 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:11:29 UTC
Table: 'Kyoto' 6-max (real money) Seat #5 is the button
Seat 1: Tarvo Hero (7.62€)
Seat 2: luckyduck (11.74€)
Seat 3: tarvofish77 (6.37€)
Seat 4: riverrat88 (17.26€)
Seat 5: foldmaster (10.81€)
Seat 6: NitPicker42 (14.71€)
*** ANTE/BLINDS ***
NitPicker42 posts small blind 0.05€
Tarvo Hero posts big blind 0.10€
Dealt to Tarvo Hero [Qh 9s]
*** PRE-FLOP ***
luckyduck raises 0.15€ to 0.25€
tarvofish77 folds
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck collected 0.40€ from pot
*** SUMMARY ***
Total pot 0.40€ | No rake
Seat 2: luckyduck won 0.40€


Winamax Poker - CashGame - HandId: #4321987-144-1709406701 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:11:41 UTC
Table: 'Kyoto' 6-max (real money) Seat #6 is the button
Seat 1: Tarvo Hero (7.52€)
Seat 2: luckyduck (11.89€)
Seat 3: tarvofish77 (6.37€)
Seat 4: riverrat88 (17.26€)
Seat 5: foldmaster (10.81€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
Tarvo Hero posts small blind 0.05€
luckyduck posts big blind 0.10€
Dealt to Tarvo Hero [3h 9h]
*** PRE-FLOP ***
tarvofish77 folds
riverrat88 folds
foldmaster raises 0.20€ to 0.30€
NitPicker42 folds
Tarvo Hero folds
luckyduck folds
foldmaster collected 0.45€ from pot
*** SUMMARY ***
Total pot 0.45€ | No rake
Seat 5: foldmaster won 0.45€


Winamax Poker - CashGame - HandId: #4321987-145-1709406709 - Holdem no limit (0.05€/0.10€) - 2024/03/02 19:11:49 UTC
Table: 'Kyoto' 6-max (real money) Seat #1 is the button
Seat 1: Tarvo Hero (7.47€)
Seat 2: luckyduck (11.79€)
Seat 3: tarvofish77 (6.37€)
Seat 4: riverrat88 (17.26€)
Seat 5: foldmaster (10.96€)
Seat 6: NitPicker42 (14.66€)
*** ANTE/BLINDS ***
luckyduck posts small blind 0.05€
tarvofish77 posts big blind 0.10€
Dealt to Tarvo Hero [7c Qs]
*** PRE-FLOP ***
riverrat88 folds
foldmaster folds
NitPicker42 folds
Tarvo Hero folds
luckyduck raises 0.15€ to 0.25€
tarvofish77 calls 0.15€
*** FLOP *** [2h 6s Kc]
luckyduck checks
tarvofish77 checks
*** TURN *** [2h 6s Kc][Ac]
luckyduck checks
tarvofish77 checks
*** RIVER *** [2h 6s Kc Ac][3s]
luckyduck bets 0.25€
tarvofish77 calls 0.25€
*** SHOW DOWN ***
luckyduck shows [7d 4d] (High card : Ace)
tarvofish77 shows [3d 9h] (One pair : 3)
tarvofish77 collected 0.95€ from pot
*** SUMMARY ***
Total pot 0.95€ | Rake 0.05€
Board: [2h 6s Kc Ac 3s]
Seat 2: luckyduck (small blind) showed [7d 4d] and lost with High card : Ace
Seat 3: tarvofish77 (big blind) showed [3d 9h] and won 0.95€ with One pair : 3


)sample";

}  // namespace tarvo::table_sim
