/*
 * Exercises the cloud database against a real SQLite file in a temporary directory. Calls queue
 * work for a worker thread; sign-in completions arrive on that worker, while read completions wait
 * for an engine frame on the main thread. A test therefore drains the queue, runs a frame where a
 * read is involved, and then looks at the result. Some tests open a second connection to the same
 * file to see stored rows, insert rows as an operator would, or hold the write lock.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/storage/SqliteDatabase.h"

namespace {

using namespace std::chrono_literals;

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // Process id and counter together keep parallel test processes, and successive tests within
    // one process, apart. Leftovers of an earlier process with the same id are removed before use.
    path = std::filesystem::temp_directory_path() /
           ("okey-cloud-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

class CloudDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetServices(std::make_unique<Services>(dir.path)); }
  CloudDatabase& Cloud() { return engine.GetServices().GetCloud(); }
  std::filesystem::path File() const { return dir.path / "cloud.sqlite"; }
  // The stored rows under a path, as the operators see them.
  std::vector<std::string> Rows(const std::string& prefix) {
    // A separate connection sees committed rows, so updates have to be drained before this is
    // called.
    SqliteDatabase db(File());
    // The prefix is matched as text, so a trailing slash keeps the rows of k1 apart from those of
    // k10. Sorting by path gives the expected lists a fixed order.
    auto select = db.Prepare("SELECT path, value, kind FROM nodes WHERE path LIKE ?1 || '%' ORDER BY path");
    select.BindText(1, prefix);
    std::vector<std::string> rows;
    while (select.Step())
      rows.push_back(select.ColumnText(0) + "=" + select.ColumnText(1) + ":" + select.ColumnText(2));
    return rows;
  }
  // The outcome of one sign-in, which completes on the worker; nothing when it never came.
  std::optional<bool> SignIn() {
    std::promise<bool> signIn;
    Cloud().SignInAnonymously([&](bool ok) { signIn.set_value(ok); });
    auto future = signIn.get_future();
    // The time limit turns a completion that never comes into an empty result instead of a hang.
    if (future.wait_for(5s) != std::future_status::ready) return std::nullopt;
    return future.get();
  }
  // Runs frames until the read completed.
  DataSnapshot Read(const std::string& path) {
    std::optional<DataSnapshot> result;
    Cloud().Reference(path).GetValueOnce([&](DataSnapshot s) { result = std::move(s); });
    // Drain waits until the worker has done the read; the frame after it runs the callback, which
    // fills the local result.
    EXPECT_TRUE(Cloud().Drain(5s));
    engine.Frame(0.016f);
    EXPECT_TRUE(result.has_value()) << "read of " << path << " not delivered";
    return result.value_or(DataSnapshot{});
  }
  // Declared before the engine and so destroyed after it: the services let go of the database
  // before its directory is deleted.
  TempDir dir;
  Engine engine{nullptr};
};

TEST_F(CloudDatabaseTest, PushKeysAreUniqueAndSortInCreationOrder) {
  auto errorLog = Cloud().Reference("errorLog");
  std::vector<std::string> keys;
  // Keys made this quickly will often share a clock tick, so their order cannot rest on time
  // alone.
  for (int i = 0; i < 20000; ++i) keys.push_back(errorLog.Push().Key());
  std::this_thread::sleep_for(3ms);
  // The order holds across nodes too: this key is made under another path.
  keys.push_back(Cloud().Reference("other").Push().Key());

  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(keys[i].size(), 20u) << keys[i];
    if (i > 0) {
      ASSERT_LT(keys[i - 1], keys[i]) << "key " << i << " does not sort after the one before";
    }
  }
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
}

TEST_F(CloudDatabaseTest, PushKeysOfSeparateRunsSortByTime) {
  std::string first = Cloud().NewPushKey();
  std::this_thread::sleep_for(2ms);
  // A second object on another file stands for a later run. It has no stored state in common with
  // the first, so the clock must put its key later; the 2 ms pause provides a later millisecond.
  CloudDatabase laterRun(dir.path / "other.sqlite");
  EXPECT_LT(first, laterRun.NewPushKey());
}

TEST_F(CloudDatabaseTest, SignInCompletesOnAWorkerThread) {
  EXPECT_FALSE(Cloud().HasSignedInUser());
  std::promise<std::pair<bool, std::thread::id>> completed;
  Cloud().SignInAnonymously([&](bool ok) { completed.set_value({ok, std::this_thread::get_id()}); });
  auto future = completed.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready) << "sign-in completion never came";
  auto [ok, thread] = future.get();
  EXPECT_TRUE(ok);
  EXPECT_NE(thread, std::this_thread::get_id()) << "sign-in completion ran on the main thread";
  EXPECT_TRUE(Cloud().HasSignedInUser());

  // Dropping the services releases the first database before the same file is opened again.
  engine.SetServices(nullptr);
  CloudDatabase reopened(File());
  EXPECT_TRUE(reopened.HasSignedInUser()) << "the anonymous user is kept between runs";
}

TEST_F(CloudDatabaseTest, ReadCompletesOnTheMainThreadOnlyWhenAFrameRuns) {
  Cloud().Reference("checkAds").UpdateChildren({{"bannerAd", std::int64_t{1}}, {"rewardedAd", std::int64_t{0}}});
  int calls = 0;
  std::thread::id thread;
  DataSnapshot snapshot;
  Cloud().Reference("checkAds").GetValueOnce([&](DataSnapshot s) {
    ++calls;
    thread = std::this_thread::get_id();
    snapshot = std::move(s);
  });
  // After the drain the read is done but its callback is still queued, which is what the count of
  // 0 shows.
  ASSERT_TRUE(Cloud().Drain(5s));
  EXPECT_EQ(calls, 0) << "the completion ran before a frame delivered it";

  engine.Frame(0.016f);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(thread, std::this_thread::get_id());
  EXPECT_TRUE(snapshot.Exists());
  EXPECT_EQ(snapshot.Key(), "checkAds");
  EXPECT_EQ(snapshot.Child("bannerAd").Value(), "1");
  EXPECT_EQ(snapshot.Child("rewardedAd").Value(), "0");
  EXPECT_FALSE(snapshot.HasChild("interstitialAd"));
  engine.Frame(0.016f);
  EXPECT_EQ(calls, 1) << "a completion is delivered once";
}

TEST_F(CloudDatabaseTest, ReadsSeeTheTreeThatWasWritten) {
  auto root = Cloud().Reference("");
  // Values are stored as text plus a kind, such as 0.5 with kind double. A slash inside a child
  // key makes a nested node, so "deep/er" is read back as er under deep.
  root.Child("errorLog")
      .Child("k1")
      .UpdateChildren(
          {{"name", "host"}, {"version", std::int64_t{123}}, {"ratio", 0.5}, {"ok", true}, {"deep/er", "x"}});
  root.Child("errorLog/k2").UpdateChildren({{"name", "second"}});

  DataSnapshot log = Read("errorLog");
  ASSERT_EQ(log.Children().size(), 2u);
  EXPECT_EQ(log.Children()[0].Key(), "k1");
  EXPECT_EQ(log.Child("k1/version").Value(), "123");
  EXPECT_EQ(log.Child("k1/deep/er").Value(), "x");
  EXPECT_EQ(log.Child("k2").Child("name").Value(), "second");
  EXPECT_FALSE(Read("errorLog/k3").Exists());
  EXPECT_FALSE(Read("error").Exists()) << "a prefix of a key is not a node";

  EXPECT_EQ(Rows("errorLog/k1/"),
            (std::vector<std::string>{"errorLog/k1/deep/er=x:string", "errorLog/k1/name=host:string",
                                      "errorLog/k1/ok=true:bool", "errorLog/k1/ratio=0.5:double",
                                      "errorLog/k1/version=123:int"}));
}

TEST_F(CloudDatabaseTest, UpdateReplacesAChildWholeAndKeepsItsSiblings) {
  auto node = Cloud().Reference("n");
  node.UpdateChildren({{"a", "leaf"}, {"b", "kept"}});
  // Here a turns from a leaf into a branch, so its old value row must go; otherwise the node would
  // hold both a value and children.
  node.UpdateChildren({{"a/inner", "branch"}});
  node.UpdateChildren({{"c/x", "1"}, {"c/y", "2"}});
  // The other way round: writing c as a leaf removes c/x and c/y. The later updates do not name b,
  // so it stays.
  node.UpdateChildren({{"c", "leaf again"}});
  ASSERT_TRUE(Cloud().Drain(5s));
  EXPECT_EQ(Rows("n/"),
            (std::vector<std::string>{"n/a/inner=branch:string", "n/b=kept:string", "n/c=leaf again:string"}));
}

TEST_F(CloudDatabaseTest, OperatorRowsSetWithSqlAreReadAsText) {
  {
    // The block closes this connection before the reads start. The first insert leaves the kind
    // out and the second gives it; both values must come back as text.
    SqliteDatabase operatorTool(File());
    operatorTool.Exec("INSERT INTO nodes (path, value) VALUES ('checkVersion/version', '124')");
    operatorTool.Exec("INSERT INTO nodes (path, value, kind) VALUES ('checkAds/bannerAd', '0', 'int')");
  }
  DataSnapshot version = Read("checkVersion");
  EXPECT_TRUE(version.HasChild("version"));
  EXPECT_EQ(version.Child("version").Value(), "124");
  EXPECT_EQ(Read("checkAds/bannerAd").Value(), "0");
}

TEST_F(CloudDatabaseTest, PendingUpdatesAreDrainedAtQuit) {
  // Another connection holds the write lock, so the worker's writes stay pending.
  SqliteDatabase blocker(File());
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write.
  blocker.Exec("BEGIN IMMEDIATE");
  for (int i = 0; i < 5; ++i)
    Cloud().Reference("errorLog").Push().UpdateChildren({{"errMsg", "failure " + std::to_string(i)}});
  EXPECT_FALSE(Cloud().Drain(50ms)) << "the writes should still be pending";

  // The lock has to be released from another thread, since Shutdown blocks this one while it
  // waits. The delay lets the quit begin while the writes are still blocked.
  std::thread release([&] {
    std::this_thread::sleep_for(200ms);
    blocker.Exec("COMMIT");
  });
  engine.Shutdown();  // the quit: waits for the pending writes, boundedly
  // Joined before the blocker goes out of scope, because the thread uses it by reference.
  release.join();
  EXPECT_EQ(Rows("errorLog/").size(), 5u) << "the quit did not wait for the pending writes";
}

TEST_F(CloudDatabaseTest, OfflineSignInAndReadsFail) {
  Cloud().SetOffline(true);
  EXPECT_EQ(SignIn(), false);
  EXPECT_FALSE(Cloud().HasSignedInUser());
  DataSnapshot read = Read("checkVersion");
  // ReadFailed tells a failed read from a node that does not exist; Exists is false for both.
  EXPECT_TRUE(read.ReadFailed());
  EXPECT_FALSE(read.Exists());
}

TEST_F(CloudDatabaseTest, BadKeysThrowAtTheCall) {
  for (const char* path : {"a.b", "a/b#", "$x", "x[0]"}) {
    SCOPED_TRACE(path);
    // The exception comes from Reference itself, so the caller gets it directly and not through a
    // later completion.
    EXPECT_THROW(Cloud().Reference(path), InvalidOperationException);
  }
  EXPECT_THROW(Cloud().Reference("n").UpdateChildren({{"", "x"}}), InvalidOperationException);
  // Leading, trailing and doubled slashes are dropped, so "/a//b/" and "a/b" name the same node.
  EXPECT_EQ(Cloud().Reference("/a//b/").Path(), "a/b");
  EXPECT_EQ(Cloud().Reference("a/b").Key(), "b");
}

TEST_F(CloudDatabaseTest, SignInCanFailWhileReadsWork) {
  Cloud().Reference("checkVersion").UpdateChildren({{"version", std::int64_t{100}}});
  Cloud().SetSignInFails(true);
  EXPECT_EQ(SignIn(), false);
  EXPECT_FALSE(Cloud().HasSignedInUser());
  EXPECT_EQ(Read("checkVersion").Child("version").Value(), "100");
}

TEST_F(CloudDatabaseTest, HeldSignInAndReadsCompleteOnlyWhenReleased) {
  Cloud().Reference("checkAds").UpdateChildren({{"bannerAd", std::int64_t{0}}});
  Cloud().HoldSignIn(true);
  Cloud().HoldReads(true);
  // Atomic because the sign-in callback sets it on the worker while this thread reads it.
  std::atomic<bool> signedIn = false;
  Cloud().SignInAnonymously([&](bool ok) { signedIn = ok; });
  std::optional<DataSnapshot> read;
  Cloud().Reference("checkAds").GetValueOnce([&](DataSnapshot s) { read = s; });
  // Drain succeeds although two completions are held, so held work does not count as pending. The
  // ten frames then show that frames alone do not release it.
  ASSERT_TRUE(Cloud().Drain(5s));
  for (int i = 0; i < 10; ++i) engine.Frame(0.016f);
  EXPECT_FALSE(signedIn);
  EXPECT_FALSE(Cloud().HasSignedInUser());
  EXPECT_FALSE(read.has_value());

  Cloud().HoldSignIn(false);
  // Sign-in completes on the worker, so a drain is enough here; the read below needs a frame as
  // well.
  ASSERT_TRUE(Cloud().Drain(5s));
  EXPECT_TRUE(signedIn);
  EXPECT_FALSE(read.has_value()) << "releasing the sign-in releases no read";
  Cloud().HoldReads(false);
  engine.Frame(0.016f);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Child("bannerAd").Value(), "0");
}

TEST_F(CloudDatabaseTest, QuitLogsWhenItsWaitRunsOutWithWritesPending) {
  SqliteDatabase blocker(File());
  blocker.Exec("BEGIN IMMEDIATE");  // holds the write lock beyond the quit's wait
  Cloud().Reference("errorLog").Push().UpdateChildren({{"errMsg", "x"}});
  // Cleared so that the error count below covers the quit alone.
  Debug::ClearLines();
  EXPECT_FALSE(engine.GetServices().OnQuit());
  ASSERT_EQ(Debug::Errors().size(), 1u);
  EXPECT_NE(Debug::Errors()[0].find("still pending"), std::string::npos) << Debug::Errors()[0];
  // With the lock gone the second quit can finish its writes, and the error count stays at 1.
  blocker.Exec("COMMIT");
  EXPECT_TRUE(engine.GetServices().OnQuit());
  EXPECT_EQ(Debug::Errors().size(), 1u) << "a drain that finishes says nothing";
}

}  // namespace
