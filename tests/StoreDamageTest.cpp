/*
 * Damages SQLite-backed store files on disk and checks what opening them does. A corrupt file is
 * moved aside under a ".damaged-" name and a fresh, usable store takes its place. A file that is
 * intact, locked, read-only or not a file at all stays where it is, and the last three make the
 * open throw. Tests fill a store, close it, alter the file, reopen it and then look at the folder,
 * so closing before altering matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/services/Analytics.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/storage/SqliteDatabase.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps parallel runs apart and the counter separates folders within one run.
// Leftovers from an earlier process with the same id are removed first. Stores declared after it
// in a scope are destroyed, and so closed, before the folder is deleted.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("okey-damage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  static inline int counter = 0;
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened yields an empty
// string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A preferences store of many pages, closed so that everything is in the main file.
void FillPreferences(const fs::path& file) {
  // 400 values of 200 characters make at least 80,000 bytes, enough for the middle or the last two
  // thirds to hold real data.
  PreferencesStore store(file);
  for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

std::vector<fs::path> KeptCopies(const fs::path& dir, const std::string& name) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    // rfind with position 0 is a starts-with test. SQLite's -wal and -shm side files may be kept
    // along with the main file, and are skipped so that one damaged store counts as one copy.
    if (file.rfind(name + ".damaged-", 0) == 0 && file.find("-wal") == std::string::npos &&
        file.find("-shm") == std::string::npos)
      kept.push_back(entry.path());
  }
  return kept;
}

struct Damage {
  const char* what;
  std::function<void(const fs::path&)> apply;
};

// The order matters, since a later test picks entries 0 and 1 by index.
const Damage kDamages[] = {
    {"overwritten in its middle",
     [](const fs::path& file) {
       // Opening for both input and output keeps the existing content, so only 8192 bytes from the
       // midpoint change. The start of the file, with SQLite's header, survives, and the damage
       // has to be found deeper in.
       auto size = fs::file_size(file);
       std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
       out.seekp(static_cast<std::streamoff>(size / 2));
       out << std::string(8192, '\x5a');
     }},
    {"garbage",
     [](const fs::path& file) {
       // Replaces the whole file, or creates it if absent. The bytes follow a fixed formula, so
       // runs are repeatable, and the first is 0, which already breaks SQLite's header.
       std::ofstream out(file, std::ios::binary | std::ios::trunc);
       for (int i = 0; i < 20000; ++i) out << static_cast<char>((i * 7919) % 251);
     }},
    {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }},
};

TEST(StoreDamage, ADamagedPreferencesStoreIsKeptAsideAndStartsEmpty) {
  for (const auto& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    TempDir dir;
    fs::path file = dir.path / "prefs.sqlite";
    FillPreferences(file);
    damage.apply(file);
    // Taken after the damage and before the open, as the reference for the copy kept aside.
    std::string damaged = Bytes(file);
    // Drops earlier log lines so that the single error expected below can only come from this
    // open.
    Debug::ClearLines();

    PreferencesStore store(file);
    EXPECT_FALSE(store.HasKey("key0")) << "first-run defaults: the store is empty";
    // An empty store is not enough: it must also accept and return new values.
    store.SetInt("goldCount", 1000);
    EXPECT_EQ(store.GetInt("goldCount"), 1000);

    auto kept = KeptCopies(dir.path, "prefs.sqlite");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(Bytes(kept[0]), damaged) << "the damaged file is kept as it was";
    ASSERT_EQ(Debug::Errors().size(), 1u);
    EXPECT_NE(Debug::Errors()[0].find(kept[0].string()), std::string::npos) << Debug::Errors()[0];
  }
}

TEST(StoreDamage, DamagedCloudAndAnalyticsStoresStartAfresh) {
  TempDir dir;
  fs::path cloudFile = dir.path / "cloud.sqlite";
  fs::path analyticsFile = dir.path / "analytics.sqlite";
  {
    // The inner scope closes the store before its file is altered; 2000 events spread it over many
    // pages.
    Analytics analytics(analyticsFile);
    for (int i = 0; i < 2000; ++i) analytics.LogEvent("login-" + std::string(40, 'x'));
  }
  kDamages[0].apply(analyticsFile);
  // No cloud store was opened before, so this creates the file as pure garbage.
  kDamages[1].apply(cloudFile);
  Analytics analytics(analyticsFile);
  EXPECT_TRUE(analytics.Events().empty());
  CloudDatabase cloud(cloudFile);
  cloud.Reference("a").UpdateChildren({{"b", "c"}});
  // Waits for the queued update, which shows that the fresh cloud store can finish work.
  EXPECT_TRUE(cloud.Drain(std::chrono::seconds(5)));
  EXPECT_EQ(KeptCopies(dir.path, "analytics.sqlite").size(), 1u);
  EXPECT_EQ(KeptCopies(dir.path, "cloud.sqlite").size(), 1u);
}

TEST(StoreDamage, AnIntactStoreIsNotMoved) {
  TempDir dir;
  fs::path file = dir.path / "prefs.sqlite";
  FillPreferences(file);
  Debug::ClearLines();
  PreferencesStore store(file);
  // The last key written, so the whole fill is known to have survived.
  EXPECT_TRUE(store.HasKey("key399"));
  EXPECT_TRUE(KeptCopies(dir.path, "prefs.sqlite").empty());
  EXPECT_TRUE(Debug::Errors().empty());
}

// Not damage: the file is left alone and the open fails with the file and the reason.
TEST(StoreDamage, AStoreUnusableForOtherReasonsThrowsAndIsLeftAlone) {
  TempDir dir;
  fs::path file = dir.path / "prefs.sqlite";
  fs::create_directory(file);  // cannot be opened at all
  try {
    PreferencesStore store(file);
    ADD_FAILURE() << "opened a folder as a store";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(e.Message().find(file.string()), std::string::npos) << e.Message();
  }
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(KeptCopies(dir.path, "prefs.sqlite").empty());

  fs::path locked = dir.path / "locked.sqlite";
  FillPreferences(locked);
  std::string before = Bytes(locked);
  {
    SqliteDatabase holder(locked);
    // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read; exclusive locking mode
    // shuts them out as well.
    holder.Exec("PRAGMA locking_mode=EXCLUSIVE");
    holder.Exec("BEGIN EXCLUSIVE");
    try {
      SqliteDatabase second(locked, 50);
      ADD_FAILURE() << "opened a store another connection holds";
    } catch (const InvalidOperationException& e) {
      EXPECT_NE(e.Message().find(locked.string()), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("locked"), std::string::npos) << e.Message();
    }
    // Exclusive locking mode holds the lock past the commit, until holder closes at the end of
    // this scope. The file is compared only after that.
    holder.Exec("COMMIT");
  }
  EXPECT_TRUE(KeptCopies(dir.path, "locked.sqlite").empty());
  EXPECT_EQ(Bytes(locked), before);
}

TEST(StoreDamage, AReadOnlyStoreThrowsAndIsLeftAlone) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
  TempDir dir;
  fs::path file = dir.path / "prefs.sqlite";
  FillPreferences(file);
  std::string before = Bytes(file);
  // Replaces all permissions with owner read. The folder stays writable, so TempDir can still
  // delete the file.
  fs::permissions(file, fs::perms::owner_read);
  try {
    PreferencesStore store(file);
    ADD_FAILURE() << "opened a read-only store";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(e.Message().find(file.string()), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("read-only"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(Bytes(file), before);
}

}  // namespace
