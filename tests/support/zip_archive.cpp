#include "support/zip_archive.h"

#include <zip.h>

#include <stdexcept>

namespace tarvo::testing {

bool zip_can_write(ZipEntry::Kind kind) {
  switch (kind) {
    case ZipEntry::Kind::bzip2: return zip_compression_method_supported(ZIP_CM_BZIP2, 1) != 0;
    case ZipEntry::Kind::lzma: return zip_compression_method_supported(ZIP_CM_LZMA, 1) != 0;
    case ZipEntry::Kind::encrypted: return zip_encryption_method_supported(ZIP_EM_AES_256, 1) != 0;
    default: return true;
  }
}

void write_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("zip_open failed");
  auto check = [&](bool ok) {
    if (!ok) {
      const std::string message = zip_strerror(archive);
      zip_discard(archive);
      throw std::runtime_error(message);
    }
  };
  for (const ZipEntry& entry : entries) {
    if (entry.kind == ZipEntry::Kind::folder) {
      check(zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8) >= 0);
      continue;
    }
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    check(source != nullptr);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) zip_source_free(source);
    check(index >= 0);
    const auto at = static_cast<zip_uint64_t>(index);
    switch (entry.kind) {
      case ZipEntry::Kind::store:
        check(zip_set_file_compression(archive, at, ZIP_CM_STORE, 0) == 0);
        break;
      case ZipEntry::Kind::bzip2:
        check(zip_set_file_compression(archive, at, ZIP_CM_BZIP2, 0) == 0);
        break;
      case ZipEntry::Kind::lzma:
        check(zip_set_file_compression(archive, at, ZIP_CM_LZMA, 0) == 0);
        break;
      case ZipEntry::Kind::encrypted:
        check(zip_file_set_encryption(archive, at, ZIP_EM_AES_256, "a made-up password") == 0);
        break;
      default: check(zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 1) == 0); break;
    }
  }
  check(zip_close(archive) == 0);
}

}  // namespace tarvo::testing
