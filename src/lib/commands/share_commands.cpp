/*
 * Saves or copies what a page shows, by way of the save dialog, the clipboard and the page
 * capture. Both commands that write a file end in `write_beside`, so an existing file is replaced
 * only by a complete one. Failures are logged and reject the call, while a cancelled dialog or a
 * picture that cannot be had resolves with a value the page can act on. The video commands check
 * their arguments and give a fixed answer.
 */
#include "lib/commands/share_commands.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "http/header_values.h"
#include "lib/error_sentence.h"
#include "logging/log.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/file_operations.h"
#include "platform/opener.h"
#include "share/capture_rect.h"
#include "share/page_pictures.h"
#include "share/shared_file_name.h"

namespace tarvo::commands {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SAVE_FILE = "Could not save the file";
constexpr std::string_view SHARE_PICTURE = "Could not share the picture";

// Writes the bytes beside `target`, then renames them over it; the partial file goes on a
// failure, and `target` keeps what it held.
std::error_code write_beside(const fs::path& target, std::string_view bytes) {
  // The partial file lies in the target's own folder, so the rename stays within one file system:
  // "hand.txt" is first written as ".hand.txt.partial".
  const fs::path partial = target.parent_path() / ("." + target.filename().string() + ".partial");
  const std::error_code written = platform::replace_file_durably(target, partial, bytes);
  if (written) {
    // The removal has its own error code, so that the caller gets the cause of the failed write
    // and not that of the cleanup.
    std::error_code ignored;
    fs::remove(partial, ignored);
  }
  return written;
}

// A view over the same memory, not a copy: the vector must outlive it and stay unchanged. The
// length is passed along, so zero bytes inside a PNG do not cut it short.
std::string_view as_text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Encodes the word as a JSON string, quotes included. The bare "true" and "false" of
// `save_shared_file` are JSON already and skip this step.
void answer_outcome(CommandCall& call, std::string_view outcome) {
  call.resolve(json::to_compact(std::string(outcome)));
}

}  // namespace

void save_shared_file(CommandCall& call) {
  auto states = call.managed_all<platform::FileDialogs, platform::Opener>({"dialogs", "opener"});
  if (!states) return call.reject(states.error());
  auto& [dialogs, opener] = *states;
  const RawBody* body = call.raw_body();
  if (!body) return call.reject(log_failure(SAVE_FILE, "the file's bytes are missing"));

  // The name arrives in a request header, so it may be missing or hold characters that are not
  // plain; both cases fall back to "hand.txt". The result is then cleaned for use as a file name
  // and decides which dialog is shown.
  const std::string suggested = body->file_name && http::is_plain_header_value(*body->file_name)
                                    ? *body->file_name
                                    : "hand.txt";
  const std::string name = clean_file_name(suggested);
  const SaveDialogChoice dialog = save_dialog_for(name);
  const auto chosen = dialogs->save_file(call.window(), dialog.title, dialog.filter, name);
  if (!chosen) return call.resolve("false");
  if (auto failed = write_beside(*chosen, as_text(body->bytes)))
    return call.reject(log_failure(SAVE_FILE, failed));
  // This goes by the dialog's filter, which came from the suggested name, not by the ending of the
  // path chosen. The file is already saved, so a failure to open it is only logged and the answer
  // stays true.
  if (dialog.filter.name == "CSV") {
    if (auto opened = opener->open_path(*chosen); !opened) {
      logging::event(logging::Level::warn, logging::TARGET_APP,
                     "Could not open the CSV just saved: " + opened.error().message);
    }
  }
  call.resolve("true");
}

void share_table_picture(CommandCall& call) {
  auto rect = call.argument<Rect>("rect");
  if (!rect) return call.reject(rect.error());
  auto destination = call.argument<std::string>("destination");
  if (!destination) return call.reject(destination.error());
  auto file_name = call.argument<std::string>("fileName");
  if (!file_name) return call.reject(file_name.error());
  auto states = call.managed_all<PagePictures, platform::Clipboard, platform::FileDialogs>(
      {"pictures", "clipboard", "dialogs"});
  if (!states) return call.reject(states.error());
  auto& [pictures, clipboard, dialogs] = *states;

  // The picture first, so that it shows the table as it was when asked.
  const PagePicture picture = pictures->capture(call.window(), *rect);
  if (!picture) return call.reject(log_failure(SHARE_PICTURE, picture.error()));
  if (!*picture) return answer_outcome(call, "unavailable");
  const std::vector<std::uint8_t>& png = **picture;

  // Any other destination, even an unknown word, leads to the save dialog.
  if (*destination == "clipboard") {
    if (auto copied = clipboard->set_png(png); !copied)
      return call.reject(log_failure(SHARE_PICTURE, copied.error()));
    return answer_outcome(call, "done");
  }
  const auto chosen = dialogs->save_file(call.window(), "Save the picture", {"Picture", {"png"}},
                                         clean_file_name(*file_name));
  if (!chosen) return answer_outcome(call, "cancelled");
  if (auto failed = write_beside(*chosen, as_text(png)))
    return call.reject(log_failure(SHARE_PICTURE, failed));
  answer_outcome(call, "done");
}

// The arguments are still read, so a malformed call is rejected before the fixed answer is given;
// `rect` and `pace` have no other effect.
void start_table_video(CommandCall& call) {
  auto rect = call.argument<Rect>("rect");
  if (!rect) return call.reject(rect.error());
  auto pace = call.optional_argument<std::uint32_t>("pace");
  if (!pace) return call.reject(pace.error());
  answer_outcome(call, "unavailable");
}

void table_video_header(CommandCall& call) {
  auto rect = call.argument<Rect>("rect");
  if (!rect) return call.reject(rect.error());
  // Null stands for no header, where the other two video commands answer with a word.
  call.resolve_null();
}

void finish_table_video(CommandCall& call) {
  auto file_name = call.optional_argument<std::string>("fileName");
  if (!file_name) return call.reject(file_name.error());
  answer_outcome(call, "unavailable");
}

}  // namespace tarvo::commands
