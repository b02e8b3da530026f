#pragma once
// Fakes of what the desktop shell gives the core: an event emitter that records what was sent,
// and file dialogs, opener and clipboard that answer as a test scripts them.

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lib/command_dispatcher.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/opener.h"

namespace tarvo::testing {

class RecordingEventEmitter final : public EventEmitter {
 public:
  struct Sent {
    std::optional<std::string> window;  // none: to all windows
    std::string event;
    std::string payload_json;
    friend bool operator==(const Sent&, const Sent&) = default;
  };
  void emit_all(std::string_view event, std::string payload_json) override {
    std::lock_guard lock(mutex_);
    sent_.push_back({std::nullopt, std::string(event), std::move(payload_json)});
  }
  void emit_to(std::string_view window_label, std::string_view event,
               std::string payload_json) override {
    std::lock_guard lock(mutex_);
    sent_.push_back({std::string(window_label), std::string(event), std::move(payload_json)});
  }
  std::vector<Sent> sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Sent> sent_;
};

// Each dialog takes the next scripted answer; with none left the user cancels.
class ScriptedFileDialogs final : public platform::FileDialogs {
 public:
  std::deque<std::vector<std::filesystem::path>> answers;
  std::vector<std::string> titles;

  std::optional<std::filesystem::path> pick_folder(std::string_view,
                                                   std::string_view title) override {
    auto chosen = next(title);
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
  }
  std::vector<std::filesystem::path> pick_files(std::string_view, std::string_view title,
                                                const std::vector<platform::FileFilter>&) override {
    return next(title);
  }
  std::optional<std::filesystem::path> save_file(std::string_view, std::string_view title,
                                                 const platform::FileFilter&,
                                                 std::string_view) override {
    auto chosen = next(title);
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
  }

 private:
  std::vector<std::filesystem::path> next(std::string_view title) {
    titles.emplace_back(title);
    if (answers.empty()) return {};
    auto answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

class RecordingOpener final : public platform::Opener {
 public:
  std::vector<std::string> opened;
  std::optional<std::string> failure;  // every call fails with it when set

  Status open_address(std::string_view address) override { return record(std::string(address)); }
  Status open_path(const std::filesystem::path& path) override { return record(path.string()); }

 private:
  Status record(std::string what) {
    opened.push_back(std::move(what));
    if (failure) return fail(*failure);
    return {};
  }
};

class RecordingClipboard final : public platform::Clipboard {
 public:
  std::optional<std::string> text;
  std::vector<std::uint8_t> png;
  Status set_text(std::string_view value) override {
    text = std::string(value);
    return {};
  }
  Status set_png(std::span<const std::uint8_t> value) override {
    png.assign(value.begin(), value.end());
    return {};
  }
};

}  // namespace tarvo::testing
