/*
 * Fetches a release's package into memory while feeding the same pieces to the signature verifier
 * and the progress counter. The key and the signature are read before the request, so a malformed
 * one costs no transfer. The bytes leave only as the return value, after the status, the length
 * and the signature have passed.
 */
#include "update/package_download.h"

#include <algorithm>

#include "http/http_get.h"
#include "update/minisign.h"

namespace tarvo {
namespace {

constexpr std::uint64_t UNKNOWN_SIZE_STEP = 262144;

}  // namespace

bool ProgressSteps::add(std::uint64_t bytes, std::optional<std::uint64_t> total) {
  downloaded_ += bytes;
  // An announced 1,000,000 bytes gives steps of 10,000; below 100 bytes the division gives 0 and
  // the step becomes 1.
  const std::uint64_t step = total ? std::max<std::uint64_t>(*total / 100, 1) : UNKNOWN_SIZE_STEP;
  // The equality tells the end even when the last stretch is shorter than a step: of 1,005 bytes,
  // told at 1,000, the last 5 are below the step of 10.
  if ((total && downloaded_ == *total) || downloaded_ - told_at_ >= step) {
    told_at_ = downloaded_;
    return true;
  }
  return false;
}

Result<Package> download_package(const UpdateFeed& feed, const Release& release,
                                 const DownloadProgress& progress) {
  TARVO_ASSIGN_OR_RETURN(const MinisignKey key, read_minisign_key(feed.key_base64));
  TARVO_ASSIGN_OR_RETURN(PackageVerifier verifier, PackageVerifier::start(key, release.signature));
  http::GetRequest request;
  request.url = release.package_url;
  request.max_body_bytes = MAX_PACKAGE_BYTES;
  request.stall_limit = feed.stall_limit;
  request.allow_loopback_http = feed.allow_loopback_http;
  request.stop = feed.stop;
  auto bytes = std::make_shared<std::vector<std::uint8_t>>();
  ProgressSteps steps;
  TARVO_ASSIGN_OR_RETURN(const http::GetResponse response,
                         http::get(request,
                                   [&](std::span<const std::uint8_t> piece,
                                       std::optional<std::uint64_t> total) -> Status {
                                     // Only the first piece finds the vector empty, so the room
                                     // for the announced size is set aside up front and later
                                     // pieces need not move the bytes.
                                     if (bytes->empty() && total) bytes->reserve(*total);
                                     bytes->insert(bytes->end(), piece.begin(), piece.end());
                                     verifier.add(piece);
                                     if (steps.add(piece.size(), total) && progress)
                                       progress(steps.downloaded(), total);
                                     return {};
                                   }));
  // The body of an error answer has gone through the callback too; returning here drops it with
  // the verifier.
  if (response.status >= 400)
    return fail("the package's address answered " + std::to_string(response.status));
  if (response.content_length && *response.content_length != bytes->size())
    return fail("the package came short");
  TARVO_TRY(verifier.finish());
  return Package(std::move(bytes));
}

}  // namespace tarvo
