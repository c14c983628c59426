/*
 * Checks that files are replaced whole or not at all, in real temporary folders, and where the
 * data folder lies. Counting the entries of a folder afterwards shows that no temporary file stays
 * behind, after success or failure.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/temp_folder.h"

namespace {

TEST(Files, ReplaceMakesTheFolderAndLeavesOnlyTheNewFile) {
  const TempFolder folder;
  const std::string file = folder.Path("a/b/save");
  EXPECT_FALSE(Files::Replace(file, "a longer first text"));
  EXPECT_FALSE(Files::Replace(file, "second"));
  EXPECT_EQ(Files::Read(file), "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path("a/b")), {}), 1);
  // A regular file cannot serve as a folder, so this path cannot be made.
  EXPECT_TRUE(Files::Replace(file + "/under a file", ""));
  EXPECT_EQ(Files::Read(folder.Path("a")), std::nullopt);
}

TEST(Files, AWriteThatFailsHalfWayIsReportedAndKeepsTheOldFile) {
  const TempFolder folder;
  folder.Write("save", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{100, usual.rlim_max};
  // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
  // the write fail with an error after 100 of the 1000 bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const std::error_code error = Files::Replace(folder.Path("save"), std::string(1000, 'x'));
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(error);
  EXPECT_EQ(folder.Read("save"), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, TheDataFolderFollowsTheDesktopsConvention) {
  setenv("HOME", "/home/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(Files::DataFolder(), "/data/lanternhold");
  // An empty variable counts as unset, so the folder under HOME is used.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(Files::DataFolder(), "/home/ada/.local/share/lanternhold");
}

}  // namespace
