/*
 * Checks how options travel between memory, their JSON file and the keyring. Each test works in a
 * temporary data folder with a keyring that counts its calls, writes a file or sets fields, runs
 * Init, Load or Save, and compares the result, often to the exact text of the file. The password
 * takes a path of its own, through the keyring and not the file. The options are static and
 * outlast a test, so the fixture forgets them before each one.
 */
#include "options/game_option.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "options/player_files.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/keyring.h"
#include "support/fresh_options.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Answers at once from memory; the counts let a test show that a call was not made at all.
struct CountingKeyring : Keyring {
  std::string password;
  int reads = 0;
  int writes = 0;

  std::string ReadPassword() override {
    ++reads;
    return password;
  }

  void WritePassword(const std::string& value) override {
    ++writes;
    password = value;
  }
};

class GameOptionTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the folder and keyring are ready though they are
  // declared further down. The test keeps its own pointer to the keyring, to look into it later.
  GameOptionTest() {
    ForgetOptions();
    Files::SetDataFolder(folder.Path());
    Keyring::Install(keyring);
  }

  void WriteFile(std::string_view text) { folder.Write("gameoption.save", text); }
  std::string ReadFile() { return folder.Read("gameoption.save"); }

  TempFolder folder;
  LogCapture log;
  std::shared_ptr<CountingKeyring> keyring = std::make_shared<CountingKeyring>();
};

TEST_F(GameOptionTest, AFreshInstallSavesTheDefaultsAndLeavesTheKeyringAlone) {
  GameOption::Init();
  ASSERT_TRUE(GameOption::Save());
  EXPECT_EQ(ReadFile(), R"({"audio":true,"music":true,"username":"","lang":"zhs"})");
  GameOption::Load();
  EXPECT_EQ(keyring->reads + keyring->writes, 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GameOptionTest, OnlyTheFirstInitLoads) {
  // Starts with a UTF-8 byte order mark and holds a Windows line end, and must be read all the
  // same.
  WriteFile("\xEF\xBB\xBF{\"music\":false,\r\n\"lang\":\"zht\"}\n");
  GameOption::Init();
  EXPECT_FALSE(GameOption::main->music);
  EXPECT_TRUE(Fonts::UsesTraditionalForms());

  WriteFile(R"({"lang":"en"})");
  // Options are already there, so the new file is not read and the language stays zht.
  GameOption::Init();
  EXPECT_EQ(GameOption::main->lang, "zht");

  GameOption::main->lang = "zhs";
  // Saving also puts the language to use: the fonts change without another load.
  GameOption::Save();
  EXPECT_FALSE(Fonts::UsesTraditionalForms());
}

TEST_F(GameOptionTest, ThePasswordGoesToTheKeyringOnceAndNeverToTheFile) {
  GameOption::Init();
  *GameOption::main = {.audio = false, .username = "ann", .password = "secret", .lang = "en"};
  GameOption::Save();
  GameOption::Save();
  EXPECT_EQ(ReadFile(), R"({"audio":false,"music":true,"username":"ann","lang":"en"})");

  // With the options gone, the next Init loads again as a new start would. The one write counted
  // below covers all three saves.
  GameOption::main.reset();
  GameOption::Init();
  EXPECT_EQ(GameOption::main->password, "secret");
  GameOption::Save();
  EXPECT_EQ(keyring->writes, 1);
}

TEST_F(GameOptionTest, APasswordInAnOlderFileMovesToTheKeyring) {
  WriteFile(R"({"username":"ann","password":"secret"})");
  GameOption::Init();
  EXPECT_EQ(GameOption::main->password, "secret");
  EXPECT_EQ(keyring->password, "secret");
  // Init alone has rewritten the file without the password; no Save is called here.
  EXPECT_EQ(ReadFile(), R"({"audio":true,"music":true,"username":"ann","lang":"zhs"})");
}

TEST_F(GameOptionTest, ASaveDoesNotWipeThePasswordOfAKeyringThatWasSlowToAnswer) {
  WriteFile(R"({"username":"ann"})");
  GameOption::Init();
  // Set after Init, which therefore found no password. The save that follows holds an empty one
  // and must not put it over this.
  keyring->password = "secret";
  GameOption::Save();
  GameOption::FetchPassword();
  EXPECT_EQ(GameOption::main->password, "secret");
}

TEST_F(GameOptionTest, AnUnreadableFileGivesTheDefaults) {
  GameOption::Init();
  // Nothing at all, an array, an object cut short, and one with a number for its language. In the
  // last, audio is valid and is still dropped: one bad field gives up the whole file.
  for (const char* text : {"", "[]", R"({"audio":false,"mus)", R"({"audio":false,"lang":3})"}) {
    // The default is true, so false here shows that Load really put the defaults back.
    GameOption::main->audio = false;
    WriteFile(text);
    GameOption::Load();
    EXPECT_TRUE(GameOption::main->audio) << text;
  }
  EXPECT_EQ(log.Count("unreadable"), 4);

  // Read again, as each start does more than once, the same damaged file is told of once.
  GameOption::Load();
  GameOption::Load();
  EXPECT_EQ(log.Count("unreadable"), 4);
  // This text was reported before, but the file has changed since the last read, so it is reported
  // again.
  WriteFile("[]");
  GameOption::Load();
  EXPECT_EQ(log.Count("unreadable"), 5);
}

TEST_F(GameOptionTest, ThePlayerHearsOfAFailedWriteOnceUntilThatFileIsWritten) {
  int warnings = 0;
  PlayerFiles::SetFailureListener([&warnings] { ++warnings; });
  const std::string obstacle = folder.Path("gameoption.save");
  GameOption::Init();

  // A folder in the file's place makes the write fail.
  std::filesystem::create_directory(obstacle);
  EXPECT_FALSE(GameOption::Save());
  // Writing another file with success does not make this one's next failure new: two log lines,
  // but one warning.
  EXPECT_TRUE(PlayerFiles::Write("another.save", "{}"));
  EXPECT_FALSE(GameOption::Save());
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(log.Count("cannot write"), 2);

  std::filesystem::remove(obstacle);
  EXPECT_TRUE(GameOption::Save());
  // The file just saved has to go first, as a folder cannot be made over it. That save ended the
  // first failure, so this next one warns again.
  std::filesystem::remove(obstacle);
  std::filesystem::create_directory(obstacle);
  EXPECT_FALSE(GameOption::Save());
  EXPECT_EQ(warnings, 2);
}

}  // namespace
