// The PokerStars sample, "table-6.txt": two hands of a six-seat play-money table.
// Made up for the simulator: its players, its table and its hands are no one's.

#include "table_sim/sample_texts.h"

namespace tarvo::table_sim {

// The byte-order mark, then the hands, each followed by blank lines.
const std::string_view POKERSTARS_SAMPLE_TEXT =
    "\xEF\xBB\xBF"
    R"sample(PokerStars Hand #100000000001:  Hold'em No Limit (100/200) - 2024/03/02 14:05:11 ET
Table 'Tarvo Dojo' 6-max (Play Money) Seat #4 is the button
Seat 1: Tarvo Hero (8000 in chips)
Seat 2: luckyduck (32752 in chips)
Seat 3: tarvofish77 (20000 in chips) is sitting out
Seat 4: riverrat88 (47477 in chips)
Seat 5: foldmaster (14900 in chips)
Seat 6: NitPicker42 (48716 in chips)
foldmaster: posts small blind 100
NitPicker42: posts big blind 200
*** HOLE CARDS ***
Dealt to Tarvo Hero [As 3s]
Tarvo Hero: calls 200
luckyduck: folds
tarvofish77 is disconnected
riverrat88: calls 200
foldmaster: folds
NitPicker42: checks
*** FLOP *** [2h 9c 6d]
NitPicker42: checks
Tarvo Hero: bets 400
riverrat88: calls 400
NitPicker42: folds
*** TURN *** [2h 9c 6d] [Ad]
Tarvo Hero: checks
riverrat88: bets 800
Tarvo Hero: calls 800
*** RIVER *** [2h 9c 6d Ad] [Kc]
Tarvo Hero: checks
riverrat88: checks
*** SHOW DOWN ***
Tarvo Hero: shows [As 3s] (a pair of Aces)
riverrat88: shows [Jh Jd] (a pair of Jacks)
Tarvo Hero collected 3100 from pot
*** SUMMARY ***
Total pot 3100 | Rake 0
Board [2h 9c 6d Ad Kc]
Seat 1: Tarvo Hero showed [As 3s] and won (3100) with a pair of Aces
Seat 2: luckyduck folded before Flop (didn't bet)
Seat 4: riverrat88 (button) showed [Jh Jd] and lost with a pair of Jacks
Seat 5: foldmaster (small blind) folded before Flop
Seat 6: NitPicker42 (big blind) folded on the Flop



PokerStars Hand #100000000002:  Hold'em No Limit (100/200) - 2024/03/02 14:07:11 ET
Table 'Tarvo Dojo' 6-max (Play Money) Seat #5 is the button
Seat 1: Tarvo Hero (9700 in chips)
Seat 2: luckyduck (32752 in chips)
Seat 3: tarvofish77 (20000 in chips) is sitting out
Seat 4: riverrat88 (46077 in chips)
Seat 5: foldmaster (14800 in chips)
Seat 6: NitPicker42 (48516 in chips)
NitPicker42: posts small blind 100
Tarvo Hero: posts big blind 200
*** HOLE CARDS ***
Dealt to Tarvo Hero [Kh Kd]
luckyduck: raises 400 to 600
riverrat88: folds
foldmaster: folds
NitPicker42: folds
Tarvo Hero: raises 9100 to 9700 and is all-in
luckyduck: calls 9100
*** FLOP *** [8s 4c Qd]
*** TURN *** [8s 4c Qd] [2c]
*** RIVER *** [8s 4c Qd 2c] [7h]
*** SHOW DOWN ***
Tarvo Hero: shows [Kh Kd] (a pair of Kings)
luckyduck: shows [Ac Qh] (a pair of Queens)
Tarvo Hero collected 19500 from pot
tarvofish77 leaves the table
Kestrel_22 joins the table at seat #3
*** SUMMARY ***
Total pot 19500 | Rake 0
Board [8s 4c Qd 2c 7h]
Seat 1: Tarvo Hero (big blind) showed [Kh Kd] and won (19500) with a pair of Kings
Seat 2: luckyduck showed [Ac Qh] and lost with a pair of Queens
Seat 4: riverrat88 folded before Flop (didn't bet)
Seat 5: foldmaster (button) folded before Flop (didn't bet)
Seat 6: NitPicker42 (small blind) folded before Flop



)sample";

}  // namespace tarvo::table_sim
