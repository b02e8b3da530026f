#pragma once
// The HTTP client's life in the process: libcurl's global set-up, which must run before any
// thread starts (the program's entry calls `start_http`), and the end of every transfer when
// the application closes, so that no thread waits on the network past its exit.

namespace tarvo::http {

// libcurl's global set-up; later calls do nothing. A transfer made before it runs does the
// set-up itself.
void start_http();

// Ends every transfer under way within about 100 ms and refuses every later one ("the
// application is closing"). There is no way back: it is called once, at exit.
void abort_transfers();

bool transfers_aborted();

}  // namespace tarvo::http
