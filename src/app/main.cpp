// The executable's entry: "--table-sim" as the first argument runs the table simulator and
// nothing else; any other command line runs the application.

#include <cstring>

#include <QApplication>

#include "app/run_app.h"
#include "app/run_table_simulator.h"
#include "core/heap_slack.h"
#include "http/http_lifetime.h"

int main(int argc, char** argv) {
  tarvo::keep_heap_slack();
  // libcurl's global set-up, before any thread starts.
  tarvo::http::start_http();
  if (argc > 1 && std::strcmp(argv[1], "--table-sim") == 0)
    return tarvo::run_table_simulator(argc, argv);
  return tarvo::run_app(argc, argv);
}
