// Any bytes as a ZIP archive of an import: every text handed on is UTF-8 within the entry
// limit, and the texts of one archive stay within the archive's limit plus the one entry
// that crosses it. Small limits, so that the bounds are met often.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/utf8.h"
#include "import/import_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/fuzz-import-archive-" + std::to_string(::getpid()) + ".zip";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const tarvo::ImportLimits limits{.text = 4096, .archive_text = 16384, .archive_entries = 64};
  std::uint64_t texts = 0;
  std::uint64_t entries = 0;
  const tarvo::ImportRecogniser recognise =
      [&](std::string_view, const tarvo::ImportFileContent& content) -> tarvo::DbResult<void> {
    ++entries;
    if (const auto* text = std::get_if<std::string>(&content)) {
      if (text->size() > limits.text || !tarvo::is_valid_utf8(*text)) std::abort();
      texts += text->size();
    }
    return {};
  };
  tarvo::ImportReport report;
  (void)tarvo::read_import_file(path, recognise, report, limits);
  if (entries > limits.archive_entries) std::abort();
  if (texts > limits.archive_text + limits.text + 1) std::abort();
  return 0;
}
