/*
 * Builds ZIP files through libzip and answers which kinds of entry the linked libzip can produce.
 * write_zip adds the entries in order, sets how each is compressed or encrypted, and closes the
 * archive, which is when libzip writes the file. Where libzip has no LZMA, the data goes in stored
 * and the headers are changed in the finished file, so that they name LZMA over plain bytes.
 */
#include "support/zip_archive.h"

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvo::testing {

namespace {

bool libzip_writes_lzma() {
  return zip_compression_method_supported(ZIP_CM_LZMA, 1) != 0;
}

// Sets the method field of the local and the central header of the entry `name`.
void set_entry_method(const std::filesystem::path& path, const std::string& name,
                      std::uint16_t method) {
  std::string bytes;
  {
    // The block closes the reading stream before the same path is opened again with trunc below.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Signature, offset of the method field, offset of the name.
  const struct {
    std::string_view signature;
    std::size_t method_at;
    std::size_t name_at;
  } headers[] = {{"PK\x03\x04", 8, 30}, {"PK\x01\x02", 10, 46}};
  for (const auto& header : headers) {
    for (std::size_t at = bytes.find(header.signature); at != std::string::npos;
         at = bytes.find(header.signature, at + 1)) {
      if (bytes.compare(at + header.name_at, name.size(), name) != 0) continue;
      // Low byte first, as ZIP stores its numbers: 14 for LZMA becomes 0E 00.
      bytes[at + header.method_at] = static_cast<char>(method & 0xFF);
      bytes[at + header.method_at + 1] = static_cast<char>(method >> 8);
    }
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

// LZMA falls under the default even where libzip lacks it, because write_zip then stores the data
// instead.
bool zip_can_write(ZipEntry::Kind kind) {
  switch (kind) {
    case ZipEntry::Kind::bzip2: return zip_compression_method_supported(ZIP_CM_BZIP2, 1) != 0;
    case ZipEntry::Kind::encrypted: return zip_encryption_method_supported(ZIP_EM_AES_256, 1) != 0;
    default: return true;
  }
}

void write_zip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("zip_open failed");
  // The message is copied before zip_discard, which frees the archive that owns it.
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
    // The last 0 leaves the buffer with the caller: libzip reads entry.data at zip_close, so
    // entries must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
    check(source != nullptr);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // libzip takes over the source only when the add succeeds, so a refused one is freed here,
    // before check throws.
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
        check(zip_set_file_compression(archive, at,
                                       libzip_writes_lzma() ? ZIP_CM_LZMA : ZIP_CM_STORE, 0) == 0);
        break;
      case ZipEntry::Kind::encrypted:
        check(zip_file_set_encryption(archive, at, ZIP_EM_AES_256, "a made-up password") == 0);
        break;
      default: check(zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 1) == 0); break;
    }
  }
  // A failed zip_close leaves the archive open, so check can still read its error and discard it.
  check(zip_close(archive) == 0);
  if (libzip_writes_lzma()) return;
  for (const ZipEntry& entry : entries) {
    if (entry.kind == ZipEntry::Kind::lzma) set_entry_method(path, entry.name, ZIP_CM_LZMA);
  }
}

}  // namespace tarvo::testing
