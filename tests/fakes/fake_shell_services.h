#pragma once
// Fakes of what the desktop shell gives the core: an event emitter that records what was sent,
// and file dialogs, opener and clipboard that answer as a test scripts them.

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lib/command_dispatcher.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/opener.h"
#include "share/page_pictures.h"

namespace tarvo::testing {

class RecordingEventEmitter final : public EventEmitter {
 public:
  struct Sent {
    std::optional<std::string> window;  // none: to all windows
    std::string event;
    std::string payload_json;
    friend bool operator==(const Sent&, const Sent&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent) {
      return out << (sent.window ? *sent.window : "every window") << " " << sent.event << " "
                 << sent.payload_json;
    }
  };
  void emit_all(std::string_view event, std::string payload_json) override {
    record({std::nullopt, std::string(event), std::move(payload_json)});
  }
  void emit_to(std::string_view window_label, std::string_view event,
               std::string payload_json) override {
    record({std::string(window_label), std::string(event), std::move(payload_json)});
  }
  std::vector<Sent> sent() const {
    std::lock_guard lock(mutex_);
    return sent_;
  }
  // The events of that name, in the order sent.
  std::vector<Sent> sent(std::string_view event) const {
    std::vector<Sent> named;
    for (Sent& one : sent()) {
      if (one.event == event) named.push_back(std::move(one));
    }
    return named;
  }
  // Runs in the sender's thread before each event is recorded (a test may hold it there).
  // Set it before the events it should see.
  std::function<void(const Sent&)> before_sending;

 private:
  void record(Sent sent) {
    if (before_sending) before_sending(sent);
    std::lock_guard lock(mutex_);
    sent_.push_back(std::move(sent));
  }

  mutable std::mutex mutex_;
  std::vector<Sent> sent_;
};

// Each dialog takes the next scripted answer; with none left the user cancels. Every dialog
// is recorded as it was asked.
class ScriptedFileDialogs final : public platform::FileDialogs {
 public:
  struct Asked {
    std::string kind;  // "folder", "folders", "files", "save"
    std::string owner;
    std::string title;
    std::optional<std::filesystem::path> start;
    std::vector<platform::FileFilter> filters;
    std::string proposed;  // the file name a save dialog proposed
  };
  std::deque<std::vector<std::filesystem::path>> answers;  // filled before the calls

  std::optional<std::filesystem::path> pick_folder(std::string_view owner,
                                                   std::string_view title) override {
    auto chosen = next({"folder", std::string(owner), std::string(title), std::nullopt, {}, {}});
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
  }
  std::vector<std::filesystem::path> pick_folders(
      std::string_view owner, std::string_view title,
      const std::optional<std::filesystem::path>& start) override {
    return next({"folders", std::string(owner), std::string(title), start, {}, {}});
  }
  std::vector<std::filesystem::path> pick_files(
      std::string_view owner, std::string_view title,
      const std::vector<platform::FileFilter>& filters,
      const std::optional<std::filesystem::path>& start) override {
    return next({"files", std::string(owner), std::string(title), start, filters, {}});
  }
  std::optional<std::filesystem::path> save_file(std::string_view owner, std::string_view title,
                                                 const platform::FileFilter& filter,
                                                 std::string_view proposed) override {
    auto chosen = next({"save",
                        std::string(owner),
                        std::string(title),
                        std::nullopt,
                        {filter},
                        std::string(proposed)});
    if (chosen.empty()) return std::nullopt;
    return chosen.front();
  }
  std::vector<Asked> asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  std::vector<std::filesystem::path> next(Asked asked) {
    std::lock_guard lock(mutex_);
    asked_.push_back(std::move(asked));
    if (answers.empty()) return {};
    auto answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }

  mutable std::mutex mutex_;
  std::vector<Asked> asked_;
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

// Pictures of a page as the test sets them: the next answer, and what was asked.
class ScriptedPagePictures final : public PagePictures {
 public:
  PagePicture answer = std::optional<std::vector<std::uint8_t>>{};
  std::vector<std::pair<std::string, Rect>> asked;
  PagePicture capture(std::string_view window_label, const Rect& area) override {
    asked.emplace_back(std::string(window_label), area);
    return answer;
  }
};

}  // namespace tarvo::testing
