#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/CompletionQueue.h"
#include "platform/services/cloud/CloudValue.h"
#include "platform/services/cloud/DataSnapshot.h"
#include "platform/services/cloud/DatabaseReference.h"
#include "platform/storage/SqliteDatabase.h"

// The cloud realtime database, kept in a local SQLite file and written by a worker thread
// that owns its own connection. Requests run on the worker in the order they were made.
//
// Layout, so operators can set nodes with the sqlite3 tool:
//   nodes(path TEXT PRIMARY KEY, value TEXT NOT NULL, kind TEXT NOT NULL DEFAULT 'string')
//     one row per leaf; path is the keys joined by '/', e.g. 'checkVersion/version';
//     kind is 'string', 'int', 'double' or 'bool', value its text. A branch exists while
//     any leaf lies under it. For example:
//     sqlite3 cloud.sqlite "INSERT OR REPLACE INTO nodes(path, value) VALUES ('checkAds/bannerAd', '0')"
//   auth(uid TEXT PRIMARY KEY): the anonymous user once signed in.
class CloudDatabase {
 public:
  explicit CloudDatabase(const std::filesystem::path& file);
  ~CloudDatabase();
  CloudDatabase(const CloudDatabase&) = delete;
  CloudDatabase& operator=(const CloudDatabase&) = delete;

  // auth
  bool HasSignedInUser() const { return signedIn; }
  // The completion runs on the worker thread, not on the main thread.
  void SignInAnonymously(std::function<void(bool ok)> done);

  // tree
  DatabaseReference Reference(const std::string& path);
  // 20 characters: the creation time in milliseconds, then a counter that a key made
  // in the same millisecond steps on, so keys sort as text in creation order.
  std::string NewPushKey();
  void UpdateChildren(const std::string& path, const CloudFields& fields);
  // By default the completion is dropped once the scene that asked has unloaded.
  void GetValueOnce(const std::string& path, std::function<void(DataSnapshot)> done,
                    CompletionQueue::Lifetime lifetime = CompletionQueue::Lifetime::Scene);

  // Runs the read completions that are ready; main thread only.
  void DeliverCompletions();
  // The active scene unloaded: read completions it asked for are dropped.
  void DropSceneCompletions() { reads.DropSceneBound(); }
  // Waits until every request made so far has run, at most the bound; true when done.
  bool Drain(std::chrono::milliseconds bound);
  // Requests not yet run, the one running included.
  std::size_t PendingRequests();

  // Offline as a client without a connection is: sign-in fails and reads complete at once as
  // failed (no cached data is kept); writes are still kept.
  void SetOffline(bool value) { offline = value; }
  // Sign-in fails while reads and writes work.
  void SetSignInFails(bool value) { signInFails = value; }
  // Held sign-in completions are parked until released; they then run on the worker.
  void HoldSignIn(bool hold);
  // Held read completions wait until released; the next frame then delivers them.
  void HoldReads(bool hold) { reads.Hold(hold); }

 private:
  using Task = std::function<void(SqliteDatabase&)>;
  void Enqueue(Task task);
  void WorkerLoop();
  static std::string NormalPath(const std::string& path);

  std::unique_ptr<SqliteDatabase> workerDb;  // touched by the worker only, once it runs
  std::mutex queueMutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<Task> tasks;
  bool busy = false;
  bool stopping = false;

  CompletionQueue reads;
  std::mutex signInMutex;
  bool signInHeld = false;
  std::vector<Task> heldSignIns;

  std::mutex keyMutex;
  std::int64_t lastKeyTime = -1;
  unsigned char keySuffix[12] = {};
  std::mt19937_64 keyRandom{std::random_device{}()};

  std::atomic<bool> signedIn = false;
  std::atomic<bool> offline = false;
  std::atomic<bool> signInFails = false;
  std::thread worker;
};
