// Processes read from a /proc tree: executables' paths, Wine programs by their Windows paths,
// processes without a readable executable left out.

#include "platform/linux/proc_processes.h"

#include <fstream>
#include <string_view>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

// Makes one process folder as /proc would show it. The exe link may dangle, since creating a link
// does not check its target, so the programs named need not be installed. Without `exe` the link
// is left out, and reading it fails.
void add_process(const fs::path& root, std::string_view id, std::optional<std::string_view> exe,
                 std::string_view cmdline) {
  const fs::path folder = root / std::string(id);
  fs::create_directories(folder);
  if (exe) fs::create_symlink(std::string(*exe), folder / "exe");
  std::ofstream(folder / "cmdline", std::ios::binary) << cmdline;
}

TEST(ProcProcesses, ListsImagePathsWithWineProgramsByTheirWindowsPaths) {
  testing::TempFolder proc;
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes that separate arguments; a plain literal would be cut at
  // the first one, leaving just "bash".
  add_process(proc.path(), "4012", "/usr/bin/bash", "bash\0-l\0"sv);
  // Here exe names the Wine loader, so the expected path is the first argument, up to its zero
  // byte, without "/silent".
  add_process(proc.path(), "77", "/usr/lib/wine/wine64-preloader",
              "C:\\Program Files\\PokerStars.EU\\PokerStars.exe\0/silent\0"sv);
  add_process(proc.path(), "78", "/opt/wine-staging/bin/wine", ""sv);  // no arguments: the loader
  add_process(proc.path(), "90", std::nullopt, ""sv);                  // a kernel thread
  // Folders whose names are not numbers stand beside the processes and must not be listed.
  fs::create_directories(proc / "self");
  fs::create_directories(proc / "sys");

  ProcProcesses processes(proc.path());
  auto listed = processes.list_processes();
  ASSERT_TRUE(listed.has_value());
  // Ascending by number, not by text, which would put 4012 first. Comparing the whole list also
  // proves that 90, self and sys are absent.
  EXPECT_EQ(*listed, (std::vector<RunningProcess>{
                         {77, "C:\\Program Files\\PokerStars.EU\\PokerStars.exe"},
                         {78, "/opt/wine-staging/bin/wine"},
                         {4012, "/usr/bin/bash"},
                     }));
  // Two ways to have no path: 90 has a folder but no exe link, 5 has no folder at all.
  EXPECT_EQ(processes.process_image_path(90), std::nullopt);
  EXPECT_EQ(processes.process_image_path(5), std::nullopt);
}

TEST(ProcProcesses, AWineProgramsPrefixComesFromItsEnvironment) {
  testing::TempFolder proc;
  using namespace std::string_view_literals;
  const std::string_view program = "C:\\x.exe\0"sv;
  add_process(proc.path(), "10", "/usr/lib/wine/wine64-preloader", program);
  std::ofstream(proc / "10" / "environ", std::ios::binary)
      << "HOME=/home/u\0WINEPREFIX=/srv/prefix\0"sv;
  add_process(proc.path(), "11", "/usr/bin/wine64", program);
  std::ofstream(proc / "11" / "environ", std::ios::binary) << "PATH=/bin\0HOME=/home/v\0"sv;
  add_process(proc.path(), "12", "/usr/bin/bash", "bash\0"sv);
  std::ofstream(proc / "12" / "environ", std::ios::binary) << "WINEPREFIX=/srv/prefix\0"sv;

  ProcProcesses processes(proc.path());
  // Process 10 sets both variables, and WINEPREFIX wins over HOME.
  EXPECT_EQ(processes.wine_prefix(10), fs::path("/srv/prefix"));
  // With no WINEPREFIX the prefix falls back to .wine under HOME, here /home/v.
  EXPECT_EQ(processes.wine_prefix(11), fs::path("/home/v/.wine"));
  // Process 12 does set WINEPREFIX, but it runs bash, so the variable alone does not make it a
  // Wine program.
  EXPECT_EQ(processes.wine_prefix(12), std::nullopt);
  EXPECT_EQ(processes.wine_prefix(13), std::nullopt);
}

TEST(ProcProcesses, AMissingProcessFolderIsAnError) {
  testing::TempFolder temp;
  // The temporary folder exists but "nothing" inside it does not; this has to come back as an
  // error, not as an empty list.
  EXPECT_FALSE(ProcProcesses(temp / "nothing").list_processes().has_value());
}

TEST(ProcProcesses, TheRealListHoldsThisProcess) {
  // Without an argument the real /proc is read, so the expected values come from this test's own
  // process id and its /proc/self/exe link.
  ProcProcesses processes;
  auto listed = processes.list_processes();
  ASSERT_TRUE(listed.has_value());
  const auto own = processes.process_image_path(static_cast<std::uint32_t>(::getpid()));
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(*own, fs::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(processes.own_process_id(), static_cast<std::uint32_t>(::getpid()));
  EXPECT_EQ(processes.own_executable(), fs::read_symlink("/proc/self/exe"));
}

}  // namespace
}  // namespace tarvo::platform
