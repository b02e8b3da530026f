#pragma once
// The check of the database at start-up: a damaged file is told to the user as the database
// problem at once, instead of the first write failing on it later.

#include <chrono>

#include "db/open_database.h"

namespace tarvo {

// How long the check at start-up may take: a larger database is checked as far as it gets.
inline constexpr std::chrono::milliseconds START_CHECK_LIMIT{2000};

// Runs the sound-file check (db/sound_file_check.h) on the connection `opened` holds, for at
// most `limit` (the thread "db-check" interrupts it then). A check that runs out of time
// passes, logged; one that finds a fault, or fails, is logged as an error, closes the
// connection without touching the file and answers couldNotOpen. A database that did not
// open is answered as it is.
OpenedDatabase check_database_at_start(OpenedDatabase opened, std::chrono::milliseconds limit);

}  // namespace tarvo
