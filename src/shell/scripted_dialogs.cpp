/*
 * Replaces the file dialogs with answers consumed one by one from a JSON file. The public dialog
 * methods differ only in the kind they record and in how much of the answer they use; next does
 * the recording, reading and rewriting for them. The file itself is the state, so the answers left
 * in it outlive the object.
 */
#include "shell/scripted_dialogs.h"

#include <cstdlib>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "logging/log.h"

namespace tarvo::qt {
namespace {

QString dialog_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString script_file_name(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

// With the script [["/a"],[]] the first call returns /a and leaves [[]], the second returns
// nothing and leaves [], and later calls return nothing without writing.
std::vector<std::filesystem::path> ScriptedDialogs::next(
    std::string_view kind, std::string_view owner, std::string_view title,
    const std::optional<std::filesystem::path>& start) {
  // Held over the whole read and rewrite, so that two dialogs asked at once cannot take the same
  // answer.
  std::lock_guard lock(mutex_);
  QJsonObject asked{{"kind", dialog_text(kind)},
                    {"owner", dialog_text(owner)},
                    {"title", dialog_text(title)},
                    {"start", start ? QJsonValue(script_file_name(*start)) : QJsonValue()}};
  // Recorded before the script is read, so a dialog that ends up cancelled is on record too. A
  // record that cannot be opened does not stop the answer.
  QFile record(script_file_name(script_) + ".asked");
  if (record.open(QIODevice::Append)) {
    record.write(QJsonDocument(asked).toJson(QJsonDocument::Compact) + "\n");
  }

  std::vector<std::filesystem::path> answer;
  QFile script(script_file_name(script_));
  if (!script.open(QIODevice::ReadOnly)) return answer;
  // Text that is not JSON, or not a list, gives an empty array here and so a cancelled dialog.
  QJsonArray answers = QJsonDocument::fromJson(script.readAll()).array();
  script.close();
  if (answers.isEmpty()) return answer;
  for (const QJsonValue& path : answers.first().toArray())
    answer.emplace_back(path.toString().toStdString());
  answers.removeFirst();
  // The file is replaced only at commit, so a failed write leaves the old script whole, and the
  // next dialog then gets the same answer again.
  QSaveFile rest(script_file_name(script_));
  if (rest.open(QIODevice::WriteOnly)) {
    rest.write(QJsonDocument(answers).toJson(QJsonDocument::Compact));
    rest.commit();
  }
  logging::event(logging::Level::info, "tarvo_hud_lib::shell", "A dialog answered from its script",
                 {{"title", std::string(title)}, {"paths", std::to_string(answer.size())}});
  return answer;
}

std::optional<std::filesystem::path> ScriptedDialogs::pick_folder(std::string_view owner_label,
                                                                  std::string_view title) {
  // Only the first path counts; further ones in the same answer are consumed with it and dropped.
  auto chosen = next("folder", owner_label, title, std::nullopt);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

std::vector<std::filesystem::path> ScriptedDialogs::pick_folders(
    std::string_view owner_label, std::string_view title,
    const std::optional<std::filesystem::path>& start) {
  return next("folders", owner_label, title, start);
}

std::vector<std::filesystem::path> ScriptedDialogs::pick_files(
    std::string_view owner_label, std::string_view title, const std::vector<platform::FileFilter>&,
    const std::optional<std::filesystem::path>& start) {
  return next("files", owner_label, title, start);
}

// The filter and the proposed name are neither applied nor recorded; the scripted path is returned
// as it stands.
std::optional<std::filesystem::path> ScriptedDialogs::save_file(std::string_view owner_label,
                                                                std::string_view title,
                                                                const platform::FileFilter&,
                                                                std::string_view) {
  auto chosen = next("save", owner_label, title, std::nullopt);
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

std::shared_ptr<platform::FileDialogs> scripted_dialogs_from_environment() {
  const char* script = std::getenv(SCRIPTED_DIALOGS_VARIABLE);
  // A variable set to an empty text counts as unset.
  if (!script || !*script) return nullptr;
  return std::make_shared<ScriptedDialogs>(script);
}

}  // namespace tarvo::qt
