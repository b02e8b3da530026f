/*
 * Puts the logging together: it reads the filter, opens the day's file, installs one sink that
 * serves file, console and report layer, and then the crash handler. Afterwards each record goes
 * through `ApplicationSink::write`, which formats it once and shares that line between console and
 * file. Without a file the console and the reports still work, and the caller gets a null guard.
 */
#include "logging/set_up_logging.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "logging/console_layer.h"
#include "logging/crash_handler.h"
#include "logging/log_filter.h"
#include "logging/log_line.h"

namespace tarvo::logging {
namespace {

// The view points into the environment's own memory, so it must be used before the variable is
// changed. A variable set to nothing gives an empty view, not `nullopt`.
std::optional<std::string_view> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string_view>(value) : std::nullopt;
}

// Every event that passed the filter: one line, to the file's queue and to the console, and
// to the report layer.
class ApplicationSink final : public Sink {
 public:
  ApplicationSink(std::shared_ptr<LogFileWriter> file, bool colours,
                  std::shared_ptr<ReportLayer> reports)
      : file_(std::move(file)),
        console_(colours, ConsoleLayer::Stream::output),
        reports_(std::move(reports)) {}

  void write(const Record& record) override {
    std::string line = format_log_line(record);
    console_.write(record, line);
    if (reports_) report_event(*reports_, record);
    // This comes last because it moves the line away, which the console needs first. The day comes
    // from the record's own time, not from the moment of writing.
    if (file_) file_->push(std::chrono::floor<std::chrono::days>(record.time), std::move(line));
  }

  void flush() override {
    if (file_) file_->flush(std::chrono::milliseconds(500));
    console_.flush();
  }

 private:
  std::shared_ptr<LogFileWriter> file_;
  ConsoleLayer console_;
  std::shared_ptr<ReportLayer> reports_;
};

}  // namespace

std::shared_ptr<LogWriterGuard> set_up_logging(const std::filesystem::path& log_folder,
                                               std::shared_ptr<ReportLayer> reports) {
  Filter filter = filter_from_environment(environment("TARVO_HUD_LOG"));

  std::shared_ptr<LogFileWriter> file;
  auto opened = LogFileWriter::open(
      log_folder, std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  if (opened) {
    file = std::move(*opened);
  } else {
    const std::string message = "Could not open a log file in " + log_folder.string() + ": " +
                                opened.error().message + "\n";
    std::fputs(message.c_str(), stderr);
  }

  // The type of the current sink is the mark of an earlier setup; with no sink the cast gives null
  // and setup goes on.
  if (dynamic_cast<ApplicationSink*>(current_sink().get())) {
    std::fputs("Could not start logging: logging is set up already\n", stderr);
  } else {
    if (file) file->start();
    set_filter(std::move(filter));
    set_sink(
        std::make_shared<ApplicationSink>(file, console_colours(environment("NO_COLOR")), reports));
  }
  // The sink took a copy of `reports` above, so the last use here may move it.
  install_crash_handler(std::move(reports));
  if (!file) return nullptr;
  return std::make_shared<LogWriterGuard>(file);
}

}  // namespace tarvo::logging
