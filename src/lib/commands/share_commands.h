#pragma once
// Sharing what the hand and replayer pages show: a file the page made (a hand history, a
// CSV table, a picture), saved where the user picks; a picture of a rectangle of the calling
// window's page, copied to the clipboard or saved as PNG; and the table videos, which this
// platform does not record. A saved file is written beside the chosen one and renamed over
// it once whole. Cancelling a dialog is an answer.
//
// Failures: "Could not save the file" or "Could not share the picture", ": " and the cause,
// logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// The raw body with the suggested name in "x-file-name": true when saved, false when the
// user cancelled. A saved CSV is opened with its default program.
void save_shared_file(CommandCall& call);
// `rect`, `destination` ("clipboard", else a file), `fileName`: "done", "cancelled" or
// "unavailable" (the page gave no picture; the page then draws it itself).
void share_table_picture(CommandCall& call);
// `rect`, `pace` (optional): "unavailable".
void start_table_video(CommandCall& call);
// `rect`: null.
void table_video_header(CommandCall& call);
// `fileName` (optional): "unavailable".
void finish_table_video(CommandCall& call);

}  // namespace tarvo::commands
