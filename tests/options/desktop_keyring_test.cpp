/*
 * Runs the desktop keyring against three kinds of desktop: one with a real secret store, one with
 * no store or no library, and one whose bus takes connections and never replies. In each, the bus
 * address is put into the environment before the keyring is made. As the environment, the
 * installed keyring and the options belong to the whole process, each test runs in a process of
 * its own. Reads may come before the store has answered, so what is expected of the store is
 * polled for.
 */
#include "platform/desktop_keyring.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "options/game_option.h"
#include "platform/files.h"
#include "support/eventually.h"
#include "support/log_capture.h"
#include "support/own_process.h"
#include "support/temp_folder.h"

namespace {

// Spaces at both ends and letters beyond ASCII would show up any trimming or loss in encoding.
constexpr char kPassword[] = " open 芝麻 sesame ";

// A session bus and an unlocked keyring of the test's own, which keep their files in `home`.
class PrivateDesktop {
 public:
  explicit PrivateDesktop(const TempFolder& home) {
    // Set before the shell is started, as it inherits them; the daemon's files then land in the
    // test's folder.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) setenv(name, home.Path().c_str(), 1);
    // The final cat waits on the pipe opened here for writing, which keeps the session alive until
    // the destructor closes it.
    session_ = popen(R"(dbus-run-session -- sh -c '
        printf unlock | gnome-keyring-daemon --unlock --components=secrets
        echo "$DBUS_SESSION_BUS_ADDRESS" > "$HOME/bus"
        cat' > /dev/null 2>&1)",
                     "w");
    // The newline comes last, so a file that ends with one holds the whole address and not the
    // beginning of it.
    EXPECT_TRUE(Eventually([&] { return home.Read("bus").ends_with('\n'); }));
    const std::string address = home.Read("bus");
    setenv("DBUS_SESSION_BUS_ADDRESS", address.substr(0, address.find('\n')).c_str(), 1);
  }

  // Closing the pipe ends the cat and with it the session, and pclose waits for that.
  ~PrivateDesktop() { pclose(session_); }

 private:
  FILE* session_;
};

// Acts out a fresh start of the program. The keyring goes in first, since Init may ask it for the
// password.
void StartRun() {
  Keyring::Install(NewDesktopKeyring());
  GameOption::Reset();
  GameOption::Init();
}

// Asks through a new keyring, so that the answer cannot come from what the writing one holds in
// memory.
bool StoreHolds(const std::string& password) {
  const auto reader = NewDesktopKeyring();
  return Eventually([&] { return reader->ReadPassword() == password; });
}

TEST(DesktopKeyring, ThePasswordOutlastsTheRunAndIsInNoFile) {
  InOwnProcess([] {
    const TempFolder home;
    const PrivateDesktop desktop(home);
    StartRun();
    GameOption::main->username = "ada";
    GameOption::main->password = kPassword;
    ASSERT_TRUE(GameOption::Save());

    // The store has not answered yet when this run saves, and again when a caller writes back what it read.
    StartRun();
    ASSERT_TRUE(GameOption::Save());
    Keyring::Current().WritePassword(GameOption::main->password);
    EXPECT_TRUE(Eventually([] {
      GameOption::FetchPassword();
      return GameOption::main->password == kPassword;
    }));
    Keyring::Install(std::make_shared<MemoryKeyring>());
    EXPECT_TRUE(StoreHolds(kPassword));

    // Shows that there was a file to search, so that the loop below does not pass on an empty
    // folder.
    EXPECT_TRUE(Files::Exists(home.Path("lanternhold/gameoption.save")));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
      if (!entry.is_regular_file()) continue;
      // Looks for the ASCII word in the middle, which would still be found if the other letters
      // were written as escapes.
      EXPECT_EQ(Files::Read(entry.path())->find("sesame"), std::string::npos) << entry.path();
    }
  });
}

TEST(DesktopKeyring, WithNoStoreOrNoLibraryThePasswordIsHeldInMemoryWithOneLogLine) {
  InOwnProcess([] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/no/such/bus", 1);
    for (const char* library : {"libsecret-1.so.0", "libsecret-missing.so.0"}) {
      SCOPED_TRACE(library);
      const LogCapture log;
      auto keyring = NewDesktopKeyring(library);
      keyring->WritePassword("first");
      // Waits for the log line too, as it may come later than the password, which memory gives
      // back.
      EXPECT_TRUE(Eventually([&] { return keyring->ReadPassword() == "first" && !log.lines.empty(); }));
      keyring->WritePassword(kPassword);
      EXPECT_EQ(keyring->ReadPassword(), kPassword);
      // Destroyed before the lines are counted, so that anything logged on the way out counts as
      // well.
      keyring.reset();
      EXPECT_EQ(log.lines.size(), 1);
      EXPECT_EQ(log.Count("first"), 0);
      // The string_view makes this compare the text; two plain pointers would be compared by
      // address.
      EXPECT_EQ(log.Count("libsecret-missing.so.0"), library == std::string_view("libsecret-missing.so.0"));
    }
  });
}

TEST(DesktopKeyring, AStoreThatNeverAnswersStallsNothing) {
  InOwnProcess([] {
    const TempFolder folder;
    sockaddr_un address{AF_UNIX};
    // Copies one byte less than the room there is; the initializer zeroed the rest, so the path
    // stays terminated.
    folder.Path("bus").copy(address.sun_path, sizeof address.sun_path - 1);
    const int deafBus = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(deafBus, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing ever calls accept, so a client can connect and then waits for a reply that does not
    // come.
    ASSERT_EQ(listen(deafBus, 1), 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.Path("bus")).c_str(), 1);

    const auto start = std::chrono::steady_clock::now();
    auto keyring = NewDesktopKeyring();
    EXPECT_EQ(keyring->ReadPassword(), "");
    keyring->WritePassword(kPassword);
    EXPECT_EQ(keyring->ReadPassword(), kPassword);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    keyring.reset();
    // Measured from the same start, so the ten seconds cover the calls above and the shutdown
    // together.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  });
}

}  // namespace
