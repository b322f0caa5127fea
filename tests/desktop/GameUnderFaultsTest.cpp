#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "GameProcess.h"
#include "platform/core/Application.h"
#include "platform/services/DeviceFacts.h"
#include "platform/storage/SqliteDatabase.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Obviously not a real token; the real one is a setting of the installation.
const std::string kTestToken = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A hang guard only: a loaded machine running the sanitizer build may take long over a start.
constexpr auto kExitBound = 3min;

class GameUnderFaults : public ::testing::Test {
 protected:
  GameUnderFaults() {
    static int counter = 0;
    // A child that runs as nobody must reach the data folder from the root down.
    const fs::path base = GameProcess::FolderNobodyCanReach().value_or(fs::temp_directory_path());
    xdg = base / ("okey-faults-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(xdg);
    fs::create_directories(xdg);
    // The child may run as nobody, who must reach the data folder.
    fs::permissions(xdg, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
  }
  ~GameUnderFaults() override {
    std::error_code ignored;
    fs::remove_all(xdg, ignored);
  }

  fs::path DataDir() const { return xdg / "okey"; }

  // A first run's preferences store, there before the game starts.
  fs::path MakeStore() const {
    fs::create_directories(DataDir());
    const fs::path file = DataDir() / "prefs.sqlite";
    SqliteDatabase db(file);
    db.Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    return file;
  }

  GameProcess::Start Game() const { return {xdg, {{"OKEY_ERROR_TOKEN", kTestToken}}, {}, false}; }

  // The failure is told in one line with its type, never with its call stack or the token.
  static void ExpectToldOnce(const GameProcess& game, const std::string& wanted) {
    const auto told = game.FailureLines();
    ASSERT_EQ(told.size(), 1u) << game.ErrorText();
    EXPECT_NE(told[0].find(wanted), std::string::npos) << told[0];
    EXPECT_EQ(game.ErrorText().find("   at "), std::string::npos) << "a call stack reached the terminal";
    EXPECT_EQ(game.ErrorText().find(kTestToken), std::string::npos) << "the token reached the terminal";
  }

  fs::path xdg;
};

TEST_F(GameUnderFaults, AnUnusableDataFolderIsToldInOneLineAndExitsNonZero) {
  struct Case {
    const char* what;
    std::function<void()> prepare;
    bool asNobody;
    std::string wanted;
  };
  const Case cases[] = {
      {"read-only preferences store",
       [this] {
         const fs::path store = MakeStore();
         if (geteuid() == 0) {
           EXPECT_EQ(chown(DataDir().c_str(), GameProcess::kNobody, GameProcess::kNobody), 0);
           EXPECT_EQ(chown(store.c_str(), GameProcess::kNobody, GameProcess::kNobody), 0);
         }
         fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       true, "Exception: "},
      {"data folder is a file", [this] { std::ofstream(DataDir()) << "not a folder"; }, false, "okey"},
  };
  std::string skipped;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.asNobody && geteuid() == 0) {
      std::string why = GameProcess::WhyNobodyCannotRun();
      if (why.empty() && !GameProcess::NobodyCanReach(xdg)) why = "the user nobody cannot reach " + xdg.string();
      if (!why.empty()) {
        skipped += std::string(c.what) + ": " + why + "; ";
        continue;
      }
    }
    fs::remove_all(DataDir());
    c.prepare();
    GameProcess::Start start = Game();
    start.asNobody = c.asNobody;
    GameProcess game(start);
    const auto status = game.WaitExit(kExitBound);
    ASSERT_TRUE(status) << "still running";
    EXPECT_NE(*status, 0);
    ExpectToldOnce(game, c.wanted);
  }
  if (!skipped.empty()) GTEST_SKIP() << "not run: " << skipped;
}

// Another process holds the store's write lock: the start-up checks' first write fails after the
// busy wait, and the failure becomes one error record with the device facts of the start-up.
TEST_F(GameUnderFaults, AFailureInTheGameWritesOneRecordAndExitsNonZero) {
  SqliteDatabase holder(MakeStore());
  holder.Exec("BEGIN EXCLUSIVE");
  holder.Exec("INSERT INTO prefs (key, kind, value) VALUES ('holder', 'int', 1)");

  GameProcess game(Game());
  const auto status = game.WaitExit(kExitBound);
  ASSERT_TRUE(status) << "still running";
  EXPECT_NE(*status, 0);
  ExpectToldOnce(game, "database is locked");

  SqliteDatabase cloud(DataDir() / "cloud.sqlite");
  auto select = cloud.Prepare("SELECT path, value FROM nodes WHERE path LIKE 'errorLog/%' ORDER BY rowid");
  // Every component that touches a preference in that first frame fails the same way; the
  // first failure is the one told, and the records stop at the reporter's bound.
  std::map<std::string, std::string> fields;
  std::set<std::string> keys;
  std::string first;
  while (select.Step()) {
    const std::string path = select.ColumnText(0);
    const auto slash = path.find('/', 9);
    const std::string key = path.substr(9, slash - 9);
    keys.insert(key);
    if (first.empty()) first = key;
    if (key == first) fields[path.substr(slash + 1)] = select.ColumnText(1);
  }
  ASSERT_GE(keys.size(), 1u) << "a failure makes a record";
  ASSERT_LE(keys.size(), 3u) << "at most the reporter's bound";
  const std::string told = game.FailureLines().at(0).substr(std::string("okey: ").size());
  EXPECT_EQ(fields["errMsg"].rfind(told + "\n   at ", 0), 0u) << fields["errMsg"];
  const DeviceFacts facts;
  EXPECT_EQ(fields["name"], facts.DeviceName());
  EXPECT_EQ(fields["model"], facts.DeviceModel());
  std::string version = Application::version();
  std::erase(version, '.');
  EXPECT_EQ(fields["version"], version);
  EXPECT_EQ(fields["token"], kTestToken);
}

// Two games started together on a new folder: one plays, the other says so and leaves; neither
// meets the other's store locks.
TEST_F(GameUnderFaults, ASecondGameOnTheSameFolderSaysTheGameIsRunning) {
  constexpr int kRounds = 10;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    fs::remove_all(DataDir());
    GameProcess first(Game());
    GameProcess second(Game());
    GameProcess* loser = nullptr;
    const auto until = std::chrono::steady_clock::now() + kExitBound;
    while (!loser && std::chrono::steady_clock::now() < until) {
      if (!first.Running()) loser = &first;
      if (!second.Running()) loser = &second;
      std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(loser) << "neither game left";
    GameProcess& winner = loser == &first ? second : first;
    EXPECT_NE(*loser->WaitExit(0ms), 0);
    const auto told = loser->FailureLines();
    ASSERT_EQ(told.size(), 1u) << loser->ErrorText();
    EXPECT_NE(told[0].find("already running"), std::string::npos) << told[0];

    // The winner is playing once the table, past the start-up checks and the splash, has stored
    // its first-run defaults (the checks' own switches come before); then the window closes.
    bool playing = false;
    while (!playing && winner.Running() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(20ms);
      std::error_code missing;
      if (!fs::exists(DataDir() / "prefs.sqlite", missing)) continue;
      try {
        SqliteDatabase prefs(DataDir() / "prefs.sqlite");
        auto count = prefs.Prepare("SELECT COUNT(*) FROM prefs WHERE key = 'goldCount'");
        playing = count.Step() && count.ColumnInt(0) > 0;
      } catch (const std::exception&) {
        // The game has not made its table yet.
      }
    }
    ASSERT_TRUE(playing) << winner.ErrorText();
    winner.Terminate();
    const auto status = winner.WaitExit(kExitBound);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0) << winner.ErrorText();
    EXPECT_EQ(winner.ErrorText().find("database is locked"), std::string::npos) << winner.ErrorText();
  }
}

}  // namespace
