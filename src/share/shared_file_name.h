#pragma once
// The file name offered in the save dialog for something a page shares: the page's
// suggestion made safe, and the dialog's title and filter that go with its extension.

#include <string>
#include <string_view>

#include "platform/file_dialogs.h"

namespace tarvo {

// At most the first 120 characters; letters and digits of any script, "-", "." and "_" kept,
// every other character made "-"; "." and "-" trimmed from both ends; empty: "hand.txt";
// ".txt" appended unless the extension, in ASCII lower case, is txt, csv, png or mp4.
std::string clean_file_name(std::string_view suggested);

// The save dialog of a shared file, by the cleaned name's extension as written: "csv" saves
// "the table" as CSV, "png" a picture, anything else text of that extension.
struct SaveDialogChoice {
  std::string title;
  platform::FileFilter filter;
};
SaveDialogChoice save_dialog_for(std::string_view cleaned_name);

}  // namespace tarvo
