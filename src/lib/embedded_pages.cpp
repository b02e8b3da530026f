/*
 * Serves a page from a table of compressed files: the path is found by binary search, its bytes
 * are decompressed in memory, and the content type is taken from the extension. HTML pages then
 * get the policy written into their head as a meta tag. Problems come back as a failed Result that
 * names the path, so the caller needs no separate lookup beforehand.
 */
#include "lib/embedded_pages.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <brotli/decode.h>

namespace tarvo {
namespace {

// Bytes that can only appear as markup would break the attribute; the policy has none, but
// a quote is escaped all the same.
std::string html_attribute(std::string_view text) {
  // The text is escaped one character at a time, so the ampersand of an entity just written is not
  // escaped again: a"b becomes a&quot;b.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '"': out += "&quot;"; break;
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

// Where the head's start tag ends, or npos.
std::size_t after_head_start_tag(std::string_view html) {
  // Tries each opening bracket in turn and compares the next four letters without regard to case.
  // In <html><head><title> the match is at 6 and its closing bracket at 11, so 12 is returned.
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    std::string_view rest = html.substr(at + 1);
    // With fewer than four characters left, no later bracket can begin the tag either, so the
    // search ends.
    if (rest.size() < 4) return std::string_view::npos;
    bool head = true;
    for (std::size_t i = 0; i < 4; ++i) {
      if (std::tolower(static_cast<unsigned char>(rest[i])) != "head"[i]) head = false;
    }
    // The character after the name must end it. Without this test <header> would match, as it
    // begins with the same four letters; its next character is an e, so it is passed over.
    const char next = rest.size() > 4 ? rest[4] : '\0';
    if (head && (next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r')) {
      // Looks for the closing bracket instead of assuming it follows the name, since the tag may
      // carry attributes.
      const std::size_t close = html.find('>', at);
      return close == std::string_view::npos ? close : close + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string_view content_type_of(std::string_view path) {
  struct Kind {
    std::string_view extension;
    std::string_view type;
  };
  // Extensions are written in lower case because only the path's characters are lowered in the
  // comparison. The array size must equal the number of entries: a spare one would have an empty
  // extension, which matches any path.
  static constexpr std::array<Kind, 17> KINDS{{
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain; charset=utf-8"},
      {".map", "application/json"},
  }};
  for (const Kind& kind : KINDS) {
    // The length test comes first, because stepping back from the end of a shorter path would
    // leave its bounds.
    if (path.size() >= kind.extension.size() &&
        std::equal(
            kind.extension.begin(), kind.extension.end(), path.end() - kind.extension.size(),
            [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
      return kind.type;
    }
  }
  return "application/octet-stream";
}

std::string with_policy_meta(std::string_view html, std::string_view policy_text) {
  const std::string meta = "<meta http-equiv=\"Content-Security-Policy\" content=\"" +
                           html_attribute(policy_text) + "\">";
  const std::size_t at = after_head_start_tag(html);
  std::string out;
  out.reserve(html.size() + meta.size());
  // Without a head tag the policy goes in front of the whole document, so it still precedes the
  // content it governs.
  if (at == std::string_view::npos) {
    out.append(meta).append(html);
  } else {
    out.append(html.substr(0, at)).append(meta).append(html.substr(at));
  }
  return out;
}

Result<std::string> decompress_brotli(std::span<const std::uint8_t> compressed) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (!state) return fail("the decoder could not start");
  std::string out;
  const std::uint8_t* next_in = compressed.data();
  std::size_t available_in = compressed.size();
  std::array<std::uint8_t, 65536> chunk{};
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // The whole input is offered on the first round, and the loop goes on while the decoder has more
  // output than the 65536-byte chunk can take. A stream cut short ends it by asking for more
  // input, which counts as damaged below.
  while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::uint8_t* next_out = chunk.data();
    std::size_t available_out = chunk.size();
    result = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out,
                                           &next_out, nullptr);
    // The decoder lowers available_out by what it wrote, so the difference is the filled part of
    // the chunk. With 65000 bytes still free, 536 are appended.
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
  }
  // Freed before the result is judged, so the success and the failure return both leave no decoder
  // behind.
  BrotliDecoderDestroyInstance(state);
  if (result != BROTLI_DECODER_RESULT_SUCCESS) return fail("the compressed bytes are damaged");
  return out;
}

Result<ServedFile> serve_embedded(std::span<const EmbeddedFile> files, std::string_view path,
                                  std::string_view policy_text) {
  if (path.empty() || path == "/") path = "/index.html";
  // The binary search needs the table sorted by path in the order of string_view's less-than; an
  // entry out of place could be missed.
  auto it = std::lower_bound(files.begin(), files.end(), path,
                             [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
  // lower_bound gives the first entry not less than the path, which may be a different one, so
  // equality is tested as well.
  if (it == files.end() || it->path != path)
    return fail("no page is embedded at " + std::string(path));
  auto bytes = decompress_brotli(it->compressed);
  if (!bytes)
    return fail("the page at " + std::string(path) + " does not read: " + bytes.error().message);
  ServedFile served{std::string(content_type_of(path)), std::move(*bytes)};
  // The tag can be added only now, since the table holds the page compressed. The stored bytes
  // stay unchanged, and each request gets its own copy.
  if (path.ends_with(".html")) served.bytes = with_policy_meta(served.bytes, policy_text);
  return served;
}

}  // namespace tarvo
