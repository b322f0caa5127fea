/*
 * Keeps a tree of values as one SQLite row per leaf and runs sign-ins, reads and writes as tasks
 * on a single worker thread. Paths are checked on the calling thread, so a bad one throws to the
 * caller before anything is queued. Sign-in completions run on the worker, while read snapshots
 * are posted to a queue that DeliverCompletions serves. The task queue, the held sign-ins and the
 * push-key state each have their own mutex.
 */
#include "platform/services/cloud/CloudDatabase.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"

namespace {

// The longest the destructor waits for queued tasks; a task already running is waited for without
// a bound by the join.
constexpr std::chrono::milliseconds kCloseBound{2000};
// In ASCII order, so keys compare as text the way their digits do.
constexpr char kKeyDigits[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

// The cast keeps UTF-8 bytes, negative where char is signed, from passing as control characters.
bool ValidKey(const std::string& key) {
  return key.find_first_of(".#$[]") == std::string::npos &&
         std::none_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The rows of a node: the node itself and everything under it. "/" + 1 is "0".
constexpr const char* kSelectNode =
    "SELECT path, value FROM nodes WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0') ORDER BY path";

}  // namespace

CloudDatabase::CloudDatabase(const std::filesystem::path& file) : workerDb(std::make_unique<SqliteDatabase>(file)) {
  workerDb->Exec(
      "CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL, "
      "kind TEXT NOT NULL DEFAULT 'string')");
  workerDb->Exec("CREATE TABLE IF NOT EXISTS auth (uid TEXT PRIMARY KEY)");
  // A user row from an earlier run means still signed in. This query runs before the worker
  // starts, so the connection is not shared.
  auto user = workerDb->Prepare("SELECT 1 FROM auth LIMIT 1");
  signedIn = user.Step();
  user.Reset();
  // Started last, since the loop uses the mutex, the queue and the connection at once.
  worker = std::thread([this] { WorkerLoop(); });
}

CloudDatabase::~CloudDatabase() {
  Drain(kCloseBound);
  {
    // Set under the mutex so that the worker cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(queueMutex);
    stopping = true;
  }
  wake.notify_all();
  worker.join();
}

std::string CloudDatabase::NormalPath(const std::string& path) {
  std::string normal;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string key = path.substr(start, end - start);
    // Empty parts are skipped, so "/a//b/" becomes "a/b", and "" or "/" becomes the empty path,
    // the root.
    if (!key.empty()) {
      if (!ValidKey(key)) throw InvalidOperationException("invalid cloud key \"" + key + "\" in \"" + path + "\"");
      if (!normal.empty()) normal += '/';
      normal += key;
    }
    start = end + 1;
  }
  return normal;
}

DatabaseReference CloudDatabase::Reference(const std::string& path) {
  return DatabaseReference(this, NormalPath(path));
}

std::string CloudDatabase::NewPushKey() {
  // Both callers and the worker, during sign-in, make keys.
  std::lock_guard lock(keyMutex);
  auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count();
  if (now > lastKeyTime) {
    lastKeyTime = now;
    // A random start keeps keys of two installations apart; the top digit stays low so
    // the counter cannot run out within one millisecond.
    for (auto& digit : keySuffix) digit = static_cast<unsigned char>(keyRandom() % 64);
    keySuffix[0] %= 32;
  } else {
    // Same millisecond, or the clock stepped back: keep the last time and count on.
    int i = 11;
    while (i >= 0 && keySuffix[i] == 63) keySuffix[i--] = 0;
    // The suffix is a base-64 number with its last digit at index 11: an ending of 5, 63 becomes
    // 6, 0. When all twelve digits were 63 they are now 0, and the time moves on by one so that
    // keys still rise.
    if (i >= 0)
      ++keySuffix[i];
    else
      ++lastKeyTime;
  }
  std::string key(20, '-');
  std::int64_t time = lastKeyTime;
  // Eight base-64 digits, highest first and padded to a fixed width, so text order is number
  // order: time 65 gives "------00".
  for (int i = 7; i >= 0; --i, time /= 64) key[static_cast<std::size_t>(i)] = kKeyDigits[time % 64];
  for (int i = 0; i < 12; ++i) key[static_cast<std::size_t>(8 + i)] = kKeyDigits[keySuffix[i]];
  return key;
}

void CloudDatabase::SignInAnonymously(std::function<void(bool ok)> done) {
  Enqueue([this, done = std::move(done)](SqliteDatabase& db) {
    {
      std::lock_guard lock(signInMutex);
      // Tested on the worker, so a held sign-in is set aside and the requests behind it go on.
      // Once released it is queued anew and meets the flags as they are then.
      if (signInHeld) {
        heldSignIns.push_back([this, done](SqliteDatabase&) { SignInAnonymously(done); });
        return;
      }
    }
    bool ok = !offline && !signInFails;
    if (ok) {
      db.Prepare("INSERT OR IGNORE INTO auth (uid) VALUES (?1)").BindText(1, NewPushKey()).Run();
      // Set before done runs, so the callback already sees a signed-in user.
      signedIn = true;
    }
    if (done) done(ok);
  });
}

void CloudDatabase::UpdateChildren(const std::string& path, const CloudFields& fields) {
  std::string base = NormalPath(path);
  CloudFields rows;  // full paths
  for (const auto& [name, value] : fields) {
    // A name may itself be a path such as "a/b". One bad name throws before anything is queued, so
    // no field is written.
    std::string child = NormalPath(name);
    if (child.empty()) throw InvalidOperationException("empty field name under \"" + base + "\"");
    rows.emplace_back(base.empty() ? child : base + "/" + child, value);
  }
  Enqueue([rows = std::move(rows)](SqliteDatabase& db) {
    auto clearBranch = db.Prepare("DELETE FROM nodes WHERE path = ?1 OR (path >= ?1 || '/' AND path < ?1 || '0')");
    auto clearLeaf = db.Prepare("DELETE FROM nodes WHERE path = ?1");
    auto insert = db.Prepare("INSERT INTO nodes (path, value, kind) VALUES (?1, ?2, ?3)");
    // Takes the write lock up front, so a clash with another process shows before any row has
    // changed.
    db.Exec("BEGIN IMMEDIATE");
    try {
      for (const auto& [path, value] : rows) {
        // Replacing "ads" removes "ads" and "ads/banner" but not "ads2", which sorts after "ads0".
        clearBranch.BindText(1, path).Run();
        // A leaf above the new one becomes a branch.
        for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
          clearLeaf.BindText(1, path.substr(0, slash)).Run();
        // For "a/b/c" the loop has removed leaves at "a" and "a/b". The path's own row is gone
        // too, so a plain INSERT works and the last of two equal fields wins.
        insert.BindText(1, path).BindText(2, CloudValueText(value)).BindText(3, CloudValueKind(value)).Run();
      }
      db.Exec("COMMIT");
    } catch (...) {
      // Without this the connection would stay inside the transaction and the next BEGIN would
      // fail. The exception then goes to WorkerLoop, which logs it; the caller is not told.
      db.Exec("ROLLBACK");
      throw;
    }
  });
}

void CloudDatabase::GetValueOnce(const std::string& path, std::function<void(DataSnapshot)> done,
                                 CompletionQueue::Lifetime lifetime) {
  std::string node = NormalPath(path);
  // The ticket is taken now, not when the read runs, so it stands for the scene that asked even if
  // that scene unloads while the request waits.
  Enqueue([this, node, done = std::move(done), lifetime, ticket = reads.SceneTicket()](SqliteDatabase& db) {
    DataSnapshot snapshot;
    if (offline) {
      snapshot = DataSnapshot::Failed(node.substr(node.rfind('/') + 1));
    } else {
      // The key is the last part of the path; without a slash, npos + 1 is 0 and the whole path is
      // kept.
      snapshot.SetKey(node.substr(node.rfind('/') + 1));
      // The root has no prefix to match, so it reads the whole table.
      auto select = node.empty() ? db.Prepare("SELECT path, value FROM nodes ORDER BY path") : db.Prepare(kSelectNode);
      if (!node.empty()) select.BindText(1, node);
      while (select.Step()) {
        std::string full = select.ColumnText(0);
        // For node "a", row "a/b" becomes "b" and row "a" itself becomes "".
        std::string relative = node.empty() ? full : full.size() == node.size() ? "" : full.substr(node.size() + 1);
        snapshot.AddRow(relative, select.ColumnText(1));
      }
    }
    reads.Post(
        [done, snapshot = std::move(snapshot)] {
          if (done) done(snapshot);
        },
        ticket, lifetime);
  });
}

void CloudDatabase::DeliverCompletions() { reads.Deliver("cloud read completion"); }

void CloudDatabase::HoldSignIn(bool hold) {
  std::vector<Task> released;
  {
    std::lock_guard lock(signInMutex);
    signInHeld = hold;
    // Swapped out under the lock and queued after it, so the two mutexes are not held together.
    if (!hold) released.swap(heldSignIns);
  }
  for (auto& task : released) Enqueue(std::move(task));
}

std::size_t CloudDatabase::PendingRequests() {
  std::lock_guard lock(queueMutex);
  return tasks.size() + (busy ? 1 : 0);
}

// Requests added during the wait prolong it. Called from a task it could only run out, since that
// task keeps busy set.
bool CloudDatabase::Drain(std::chrono::milliseconds bound) {
  std::unique_lock lock(queueMutex);
  return idle.wait_for(lock, bound, [this] { return tasks.empty() && !busy; });
}

void CloudDatabase::Enqueue(Task task) {
  {
    std::lock_guard lock(queueMutex);
    tasks.push_back(std::move(task));
  }
  wake.notify_one();
}

void CloudDatabase::WorkerLoop() {
  std::unique_lock lock(queueMutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !tasks.empty(); });
    // Past the drain at close, whatever is left is given up.
    if (stopping) return;
    Task task = std::move(tasks.front());
    tasks.pop_front();
    // Set under the same lock as the pop, so Drain cannot see an empty queue while a task is about
    // to run.
    busy = true;
    // Tasks run unlocked, since they may call Enqueue, which takes this mutex.
    lock.unlock();
    try {
      task(*workerDb);
    } catch (...) {
      // An exception leaving the thread would end the process, so a failed task is logged and the
      // next one runs.
      Debug::LogError("cloud database: " + CurrentExceptionText());
    }
    lock.lock();
    busy = false;
    if (tasks.empty()) idle.notify_all();
  }
}
