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
  void GetValueOnce(const std::string& path, std::function<void(DataSnapshot)> done);

  // Runs the read completions that are ready; main thread only.
  void DeliverCompletions();
  // Waits until every request made so far has run, at most the bound; true when done.
  bool Drain(std::chrono::milliseconds bound);

  // While offline, sign-in fails and reads fail; writes are still kept.
  void SetOffline(bool value) { offline = value; }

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

  std::mutex completionMutex;
  std::vector<std::function<void()>> completions;

  std::mutex keyMutex;
  std::int64_t lastKeyTime = -1;
  unsigned char keySuffix[12] = {};
  std::mt19937_64 keyRandom{std::random_device{}()};

  std::atomic<bool> signedIn = false;
  std::atomic<bool> offline = false;
  std::thread worker;
};
