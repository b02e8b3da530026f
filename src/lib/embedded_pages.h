#pragma once
// The pages embedded in the executable: a read-only table from path ("/index.html",
// "/assets/index-1a2b.js") to the file's bytes compressed as one brotli stream, built with
// the executable from the pages' build output. Serving a path gives the decompressed bytes
// with the content type of the file's extension; an HTML page also gets the release
// content-security policy in a <meta http-equiv> tag at the top of its head, the only way
// the policy can reach the page (the web engine's custom schemes cannot set headers).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace tarvo {

struct EmbeddedFile {
  std::string_view path;
  std::span<const std::uint8_t> compressed;
};

struct ServedFile {
  std::string content_type;
  std::string bytes;
};

// The table entry for `path` (the part of the address after the host, without query or
// fragment); "/" is "/index.html". Fails when there is no such entry or its bytes do not
// decompress.
Result<ServedFile> serve_embedded(std::span<const EmbeddedFile> files, std::string_view path,
                                  std::string_view policy_text);

// The content type implied by a path's extension.
std::string_view content_type_of(std::string_view path);

// `html` with the policy as the first element of its head.
std::string with_policy_meta(std::string_view html, std::string_view policy_text);

Result<std::string> decompress_brotli(std::span<const std::uint8_t> compressed);

}  // namespace tarvo
