#pragma once
// The executable's second mode: the table simulator, with the arguments after
// "--table-sim". Answers the process's exit status (0 when its window was closed, 1 when its
// folder could not be prepared, 2 for an option error); the end of the followed application
// ends the process from its watch thread with status 0.

namespace tarvo {

int run_table_simulator(int argc, char** argv);

}  // namespace tarvo
