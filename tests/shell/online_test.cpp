// Backup, restore and the notice, over real HTTP on loopback.
#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "engine/ui/input_field.h"
#include "options/json.h"
#include "options/player_files.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/md5.h"
#include "platform/settings.h"
#include "playtest/paced_client.h"
#include "shell/online/dialog_cloud.h"
#include "shell/online/notice.h"
#include "shell/shell_test.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace {

// Expected in the request path after the user name. The tests type the password with a blank on
// each side, so the digest must be taken of the trimmed text.
constexpr char kDigestOfAbc[] = "3CD24FB0D6963F7D";
constexpr char kToken[] = "qwerty";

// Shortens the time limit, so that a silent server costs a test only a moment. Its frames keep pace with real time, as
// in play, so that the limit has passed within a few of them.
class ImpatientClient : public Http::Client {
 public:
  // Changes only the time limit, to a hundredth, and leaves the rest of the request to the real
  // client.
  std::unique_ptr<Http::Transfer> Start(Http::Request request) override {
    request.timeLimit /= 100;
    return real_->Start(std::move(request));
  }

 private:
  std::shared_ptr<Http::Client> real_ = NewPacedClient(1.0f / Driver::kFramesPerSecond);
};

class OnlineTest : public ShellTest {
 public:
  OnlineTest() {
    UseServer(server.Url());
    platform::Settings().accessToken = kToken;
  }

  // Runs after each test of this fixture, so whatever a test leaves in the log must be free of the
  // digest, the token and the server's address.
  ~OnlineTest() override {
    for (const LogLine& line : TakeLog()) {
      for (const char* secret : {kDigestOfAbc, kToken, "127.0.0.1"})
        EXPECT_THAT(line.text, Not(testing::HasSubstr(secret)));
    }
  }

  // Sets the reply for requests answered from now on. It takes the same lock as the server's
  // callback, so a reply is not read while half changed.
  void AnswerWith(std::string text, int status = 200) {
    const std::scoped_lock lock(mutex_);
    reply_ = {status, std::move(text)};
  }

  static std::string SavePath() { return PlayerFiles::Path(GameData::kFileName); }

  // The temporary server lives until the end of this statement, just long enough to give its
  // address. Afterwards nothing listens on that port and a connection is refused.
  void UseClosedPort() { UseServer(LoopbackServer({}).Url()); }

  // Until UseServer or UseClosedPort.
  void Silence() {
    Http::Install(std::make_shared<ImpatientClient>());
    server.Hold(true);
  }

  // Fills in the dialog but sends nothing. The default name and password have blanks around them,
  // one of them the wide U+3000, so tests that use them also cover the trimming.
  void SignIn(const std::string& username = " Ann1\u3000", const std::string& password = " abc ") {
    DialogCloud::main->Show(false);
    Tap("goInputUsername");
    Type(username);
    Tap("goInputPassword");
    Type(password);
  }

  // Load only opens the warning; the request goes out after Yes.
  void Restore() {
    Tap("Load");
    Tap("ClickYes");
  }

  // The text of the current game as if it had the given money. After the swap the parameter holds
  // the real amount, say 4321 while the text is written with 777, and the last assignment puts it
  // back.
  static std::string SaveWithMoney(std::int64_t money) {
    std::swap(GameData::main->money, money);
    std::string text = GameData::SaveText();
    GameData::main->money = money;
    return text;
  }

 private:
  std::mutex mutex_;
  LoopbackServer::Reply reply_{200, "saved"};

 public:
  // Must stay below mutex_ and reply_: members are destroyed in reverse order, so the server goes
  // first and its callback cannot touch a dead mutex or reply.
  LoopbackServer server{[this](const LoopbackServer::Request&) {
    const std::scoped_lock lock(mutex_);
    // The reply is copied while the lock is still held.
    return reply_;
  }};
};

TEST(CloudProtocol, EncodesTheBodyByteByByte) {
  // Works on bytes, so 金 becomes the three escapes e9 87 91. Letters, digits and - _ . * ( ) ~
  // stay as they are, a space becomes %20 and not +, and the hex digits are lower case.
  EXPECT_EQ(
      Cloud::BackupRequest({"a", "b"}, "{\"金\": 1.5}\t\x7f-_*()~&;<>=?'/\\!#%+$,|^[]@`")->body,
      "%7b%22%e9%87%91%22%3a%201.5%7d%09%7f-_*()~%26%3b%3c%3e%3d%3f%27%2f%5c%21%23%25%2b%24%2c%7c%5e%5b%5d%40%60");
}

TEST(CloudProtocol, AMessageHasAtMostTwentyUtf16Units) {
  // Twenty Chinese characters are 20 units, though 60 bytes. The emoji counts as two, so 18 + 2
  // still fits and 19 + 2 = 21 does not.
  EXPECT_TRUE(Cloud::IsMessage("没有找到这个用户的存档没有找到这个用户的"));
  EXPECT_TRUE(Cloud::IsMessage(std::string(18, 'x') + "😀"));
  EXPECT_FALSE(Cloud::IsMessage(std::string(19, 'x') + "😀"));
}

TEST_F(OnlineTest, ABackupSendsTheFreshSaveOnceAndRemembersTheCredentialsAsTyped) {
  GameData::main->money = 4321;
  SignIn();
  EXPECT_FALSE(Shows("abc"));
  // The held answer keeps the first exchange open when the second tap comes. Otherwise the first
  // could be over by then, and a second request would be right.
  server.Hold(true);
  Tap("Save");
  Tap("Save");
  server.Hold(false);
  EXPECT_EQ(TakeAlert(), "saved");

  ASSERT_EQ(server.Requests().size(), 1u);
  LoopbackServer::Request request = server.Requests()[0];
  EXPECT_EQ(request.method + " " + request.path, std::string("POST /save/Ann1/") + kDigestOfAbc);
  EXPECT_EQ(request.headers["pd"], kToken);
  EXPECT_EQ(request.headers["Content-Type"], "application/x-www-form-urlencoded");
  // The money was changed in memory only, so finding it here shows that the backup saves the game
  // anew and does not send an older file.
  EXPECT_THAT(request.body, testing::HasSubstr("%22money%22%3a4321%2c"));
  // Only the request uses the trimmed forms; what is remembered keeps its blanks.
  EXPECT_EQ(Keyring::Current().ReadPassword(), " abc ");

  Tap("DialogCloud/Hide");
  // Reads the options from disk again, so the name below comes from the file and not from memory.
  GameOption::Load();
  DialogCloud::main->Show(false);
  EXPECT_EQ(Find("goInputUsername").Get<InputField>()->Text(), " Ann1\u3000");
}

TEST_F(OnlineTest, BadCredentialsAndARefusedWarningSendNothing) {
  // The name and the password each count as empty when they hold only blanks. The last name fails
  // because a letter outside ASCII is refused as well.
  const std::array<const char*, 3> cases[] = {
      {" ", "abc", "wd_empty_usernamepassword"},
      {"Ann", "\t", "wd_empty_usernamepassword"},
      {"../Ann", "abc", "wd_username_only_alphanumeric"},
      {"Änn", "abc", "wd_username_only_alphanumeric"},
  };
  for (const auto& [username, password, key] : cases) {
    SignIn(username, password);
    for (const char* button : {"Save", "Load"}) {
      Tap(button);
      EXPECT_EQ(TakeAlert(), Text(key)) << username;
    }
  }
  SignIn();
  Tap("Load");
  Tap("ClickNo");
  // Gives a request sent by mistake a few frames to reach the server before the check.
  Step(5);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(OnlineTest, NeitherABackupNorARestoreGoesOnWhenTheSaveFileCannotBeWritten) {
  // A folder with something in it at the save's path can neither be opened as a file nor replaced
  // by one, so each save fails.
  std::filesystem::create_directories(SavePath() + "/in the way");
  ExpectProblem(GameData::kFileName);
  AnswerWith(SaveWithMoney(777));
  SignIn();
  Tap("Save");
  EXPECT_EQ(TakeAlert(), Text("ui_cloud_backup_failed"));
  // A backup writes the file first and stops there if that fails, so no request goes out.
  EXPECT_TRUE(server.Requests().empty());

  Restore();
  EXPECT_EQ(TakeAlert(), Text("ui_cloud_restore_failed"));
  // A restore has to fetch before it can write, hence the one request. The game and the
  // credentials must stay as they were all the same.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_NE(GameData::main->money, 777);
  EXPECT_EQ(GameOption::main->username, "");
}

TEST_F(OnlineTest, WithoutADigestNeitherABackupNorARestoreIsSent) {
  InstallMd5([](std::string_view) -> std::optional<Md5Digest> { return std::nullopt; });
  // A request sent despite the missing digest would bring a good save, and the check on the money
  // would then notice it too.
  AnswerWith(SaveWithMoney(777));
  SignIn();
  Tap("Save");
  EXPECT_EQ(TakeAlert(), Text("wd_conn_error"));
  // The failed backup left the dialog free for the restore.
  Restore();
  EXPECT_EQ(TakeAlert(), Text("wd_conn_error"));
  Step(5);
  // The replacement is global, so it must be withdrawn before other tests need a digest.
  InstallMd5(nullptr);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_NE(GameData::main->money, 777);
  EXPECT_EQ(GameOption::main->username, "");
}

TEST_F(OnlineTest, ARestoreReplacesTheFileAndTheGame) {
  const std::string backup = SaveWithMoney(777);
  AnswerWith(backup);
  SignIn();
  Restore();
  EXPECT_EQ(TakeAlert(), Text("wd_load_succ"));
  EXPECT_EQ(TopDialog(), "");
  EXPECT_EQ(GameData::main->money, 777);
  EXPECT_EQ(Files::Read(SavePath()), backup);
  // The credentials are remembered once the restore has succeeded; the failing cases in the other
  // tests leave them empty.
  EXPECT_EQ(GameOption::main->password, " abc ");
  EXPECT_EQ(server.Requests().at(0).path, std::string("/load/Ann1/") + kDigestOfAbc);
  // Joining the two strings checks both at once: the method is POST and the body is empty.
  EXPECT_EQ(server.Requests().at(0).method + server.Requests().at(0).body, "POST");
}

TEST_F(OnlineTest, ABackupWhoseExpeditionCannotBePlayedOnIsRestoredWithoutItAndKeptAsItCame) {
  GameData::main->inbattle = true;
  // Valid JSON, so the text parses, and it is the expedition itself that cannot be resumed.
  GameData::main->battleData = *Json::Document::Parse(R"({"stageId":"the third"})");
  const std::string backup = SaveWithMoney(777);
  // The running game is taken out of battle again, so that only the backup carries the expedition.
  GameData::main->inbattle = false;
  GameData::main->battleData = {};
  AnswerWith(backup);
  SignIn();
  ExpectProblem("cannot be resumed");
  Restore();
  EXPECT_EQ(TakeAlert(), Text("wd_load_succ"));
  EXPECT_EQ(GameData::main->money, 777);
  EXPECT_FALSE(GameData::main->inbattle);
  // The text as it came is kept beside the save under ".bad", so the dropped expedition is not
  // lost.
  EXPECT_EQ(Files::Read(SavePath() + ".bad"), backup);
  // The next save writes the restored game without it.
  ASSERT_TRUE(GameData::Save());
  EXPECT_THAT(*Files::Read(SavePath()), testing::HasSubstr(R"("inbattle":false)"));
}

TEST_F(OnlineTest, ARestoreThatFailsChangesNothing) {
  GameData::main->money = 4321;
  GameData::Save();
  const auto file = Files::Read(SavePath());
  const std::string backup = SaveWithMoney(777);
  const std::string failure = Text("wd_conn_error");
  // The first reply is exactly 20 units long, so it passes as a message from the server and is
  // shown itself. The others give the general failure, even the complete backup, because its
  // status is 500. The closed port must come last, since after it nothing reaches the server.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { AnswerWith("12345678901234567890"); }, "12345678901234567890"},
      {[&] { AnswerWith("<html>Sign in to this network</html>"); }, failure},
      {[&] { AnswerWith(R"({"error": "the database is down"})"); }, failure},
      {[&] { AnswerWith(backup.substr(0, backup.size() / 2)); }, failure},
      {[&] { AnswerWith(backup, 500); }, failure},
      {[&] { Silence(); }, failure},
      {[&] { UseClosedPort(); }, failure},
  };
  // Signing in once is enough: a failed restore leaves the dialog open with its fields for the
  // next case.
  SignIn();
  for (const auto& [arrange, alert] : cases) {
    arrange();
    Restore();
    EXPECT_EQ(TakeAlert(), alert);
    EXPECT_EQ(Files::Read(SavePath()), file);
    EXPECT_EQ(GameData::main->money, 4321);
    EXPECT_EQ(GameOption::main->username, "");
  }
}

TEST_F(OnlineTest, AFailedBackupKeepsTheOldCredentialsButTheGameIsSavedAllTheSame) {
  const std::function<void()> failures[] = {
      [&] { AnswerWith("the disk is full", 500); },
      [&] { Silence(); },
      [&] { UseClosedPort(); },
  };
  SignIn();
  std::int64_t money = 100;
  for (const auto& arrange : failures) {
    arrange();
    // Another amount in each round, 101, 102 and 103, so that the file cannot match by what an
    // earlier round wrote.
    GameData::main->money = ++money;
    Tap("Save");
    // Each try runs one frame and then looks for the alert, because the comma operator yields the
    // second value.
    ASSERT_TRUE(Eventually([this] { return Step(), TopDialog() == "DialogAlert"; }));
    EXPECT_EQ(TakeAlert(), Text("wd_conn_error"));
    EXPECT_THAT(Files::Read(SavePath()).value_or(""), testing::HasSubstr(fmt::format("\"money\":{},", money)));
    EXPECT_EQ(GameOption::main->username, "");
  }
}

TEST_F(OnlineTest, ClosingTheDialogAbandonsTheExchangeAndLeavesItUsable) {
  AnswerWith(SaveWithMoney(777));
  // Serves both as the number of the round, backup first and restore second, and as the count of
  // requests the server has seen by then.
  for (const std::size_t asked : {1u, 2u}) {
    server.Hold(true);
    SignIn();
    asked == 1 ? Tap("Save") : Restore();
    // The dialog may only be closed once the request has arrived, or the test would abandon an
    // exchange that had not begun.
    StepUntil([&] { return server.Requests().size() == asked; });
    Tap("DialogCloud/Hide");
    server.Hold(false);
    // A second of frames gives the released answer time to arrive and do harm, if anything still
    // listened for it.
    Step(30);
    EXPECT_EQ(TopDialog(), "");
    EXPECT_NE(GameData::main->money, 777);
    EXPECT_EQ(GameOption::main->username, "");
  }

  SignIn();
  Restore();
  EXPECT_EQ(TakeAlert(), Text("wd_load_succ"));
}

TEST_F(OnlineTest, TheNoticeIsShownAsItCameAndFailsSilently) {
  // An empty notice is still a notice and opens the dialog.
  for (const char* notice : {"集市开张了!\nWelcome", ""}) {
    AnswerWith(notice);
    SceneController::live->StartSequence(FetchNotice());
    StepUntil([this] { return TopDialog() == "DialogNotice"; });
    EXPECT_EQ(TextOf("DialogNotice/goText"), notice);
    Tap("Hide");
  }
  const LoopbackServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method + " " + request.path, "GET /notice");
  EXPECT_FALSE(request.headers.contains("pd"));

  // Drops what the successful fetches logged, so that the last check concerns the failures alone.
  TakeLog();
  const std::function<void()> failures[] = {
      [&] { AnswerWith("not found", 404); },
      [&] { Silence(); },
      [&] { UseClosedPort(); },
  };
  for (const auto& arrange : failures) {
    arrange();
    SceneController::live->StartSequence(FetchNotice());
    Step(30);
  }
  // Two notices, the 404 and the silent server make 4; the request to the closed port arrives
  // nowhere.
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(TopDialog(), "");
  EXPECT_TRUE(TakeLog().empty());
}

// The notice of a whole run, from the opening on.
class RunNoticeTest : public SceneTest {
 public:
  RunNoticeTest() { UseServer(server.Url()); }

  LoopbackServer server{[](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "news"}; }};
};

TEST_F(RunNoticeTest, OnlyTheFirstTownOfARunAsksAndATownLeftBeforeTheAnswerShowsNothing) {
  server.Hold(true);
  Start();
  PassOpening();
  StepUntil([this] { return !server.Requests().empty(); });
  // Loading the town again while the answer is held ends the visit that asked. The new visit must
  // neither ask again nor show the old answer.
  Scene::Load(SceneName::kTown);
  Step();
  server.Hold(false);
  Step(30);
  EXPECT_FALSE(Has("DialogNotice"));
  EXPECT_EQ(server.Requests().size(), 1u);

  // A new run may ask once more, which brings the count to 2.
  Restart();
  PassOpening();
  StepUntil([this] { return Has("DialogNotice/goText"); });
  EXPECT_EQ(TextOf("DialogNotice/goText"), "news");
  EXPECT_EQ(server.Requests().size(), 2u);
}

}  // namespace
