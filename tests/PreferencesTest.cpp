/*
 * Checks the key-value settings at two levels: the static Preferences calls, which work only once
 * an Engine has been given Services, and PreferencesStore used directly on a SQLite file. The
 * first group runs in a fixture with a folder of its own per test. The second opens a file, closes
 * it and opens it again, so that the values read must come from disk, including those written by a
 * child process that was killed and rows inserted with plain SQL.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/services/Preferences.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"
#include "platform/storage/SqliteDatabase.h"

namespace {

// An empty folder of its own for each instance, deleted with it. Declare it before whatever opens
// a file inside, so that the file is closed before the folder goes.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    // The process id keeps test runs side by side apart, the counter keeps instances within one
    // run apart.
    path = std::filesystem::temp_directory_path() /
           ("okey-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that died earlier may have left a folder of this name.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path File() const { return path / "prefs.sqlite"; }
  static inline int counter = 0;
};

class PreferencesFacade : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetServices(std::make_unique<Services>(dir.path)); }
  // Must stay above engine: members are destroyed in reverse order, so the services go before
  // their folder.
  TempDir dir;
  Engine engine{nullptr};
};

TEST_F(PreferencesFacade, AbsentKeysReadAsTheirDefaults) {
  EXPECT_EQ(Preferences::GetInt("goldCount"), 0);
  EXPECT_EQ(Preferences::GetString("P2Name"), "");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.0f);
  EXPECT_EQ(Preferences::GetInt("goldCount", 7), 7);
  EXPECT_EQ(Preferences::GetString("P2Name", "x"), "x");
  // Reading with a default does not store that default.
  EXPECT_FALSE(Preferences::HasKey("goldCount"));
}

TEST_F(PreferencesFacade, WritesReadBackWithTheirKind) {
  // The smallest int. It is written as a subtraction because 2147483648 does not fit an int before
  // the minus sign applies.
  Preferences::SetInt("goldCount", -2147483647 - 1);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("P2Name", "Ayşe Öztürk");
  EXPECT_EQ(Preferences::GetInt("goldCount"), -2147483647 - 1);
  // Exact comparison is fine here: 0.25 is a power of two and has no rounding.
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("P2Name"), "Ayşe Öztürk");
  Preferences::SetInt("goldCount", 40);
  EXPECT_EQ(Preferences::GetInt("goldCount"), 40) << "a write replaces the value";
  EXPECT_TRUE(Preferences::HasKey("P2Name"));
}

// All kinds share one set of keys and the last write decides the kind. Reading as another kind
// gives the default, never a conversion.
TEST_F(PreferencesFacade, KeyHoldsOneKindAndOtherKindsReadAsDefault) {
  Preferences::SetInt("k", 5);
  Preferences::SetString("k", "five");
  EXPECT_EQ(Preferences::GetString("k"), "five");
  EXPECT_EQ(Preferences::GetInt("k"), 0) << "the string replaced the int";
  EXPECT_EQ(Preferences::GetInt("k", 9), 9);
  Preferences::SetFloat("k", 1.5f);
  EXPECT_EQ(Preferences::GetString("k", "none"), "none");
  EXPECT_EQ(Preferences::GetFloat("k"), 1.5f);
}

TEST_F(PreferencesFacade, KeysAndTextsAreTakenVerbatim) {
  // The quote would end a string literal if the key were pasted into the SQL text.
  const std::string key = "x'); DROP TABLE prefs; --";
  const std::string text = "it's \"quoted\"\nand multi-line";
  Preferences::SetString(key, text);
  Preferences::SetInt("Key", 1);
  EXPECT_EQ(Preferences::GetString(key), text);
  EXPECT_EQ(Preferences::GetInt("key"), 0) << "keys are case sensitive";
  EXPECT_EQ(Preferences::GetInt("Key"), 1);
}

TEST_F(PreferencesFacade, DeleteKeyAndDeleteAll) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::DeleteKey("a");
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("b"));
  Preferences::Save();
}

TEST(PreferencesWithoutServices, ThrowsInsteadOfCrashing) {
  Engine engine(nullptr);
  EXPECT_THROW(Preferences::GetInt("goldCount"), InvalidOperationException);
}

TEST(PreferencesStoreDurability, SurvivesReopening) {
  TempDir dir;
  {
    // The block closes this store before the next one opens the file.
    PreferencesStore store(dir.File());
    store.SetInt("goldCount", 1234);
    store.SetString("Language", "Turkish");
    store.SetFloat("volume", 0.5f);
  }
  PreferencesStore reopened(dir.File());
  EXPECT_EQ(reopened.GetInt("goldCount"), 1234);
  EXPECT_EQ(reopened.GetString("Language"), "Turkish");
  EXPECT_EQ(reopened.GetFloat("volume"), 0.5f);
}

// A child process writes and dies without any clean-up; every write must already be on disk.
TEST(PreferencesStoreDurability, SurvivesAKilledProcess) {
  struct Case {
    const char* name;
    bool kill;
  };
  for (Case c : {Case{"SIGKILL", true}, Case{"_exit", false}}) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must leave through a signal or _exit. A normal return would carry on with the test
    // in both processes, and the child's copy of dir would delete the folder the parent still has
    // to read.
    if (child == 0) {
      try {
        PreferencesStore store(dir.File());
        store.SetInt("goldCount", 777);
        store.SetString("P1Name", "Mehmet");
        // A second write to the same key: 778 must survive, not 777.
        store.SetInt("goldCount", 778);
      } catch (...) {
        // Any status but 0 fails the parent's check, which is how an exception in the child gets
        // reported.
        _exit(3);
      }
      if (c.kill) raise(SIGKILL);
      _exit(0);
    }
    int status = 0;
    // The file is opened only after the child is gone.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (c.kill) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    } else {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    PreferencesStore reopened(dir.File());
    EXPECT_EQ(reopened.GetInt("goldCount"), 778);
    EXPECT_EQ(reopened.GetString("P1Name"), "Mehmet");
  }
}

// Rows written by an operator or an older build: what does not fit reads as absent, so the
// caller's default applies, and the row stays as it was.
TEST(PreferencesStoreRange, StoredValuesThatDoNotFitReadAsAbsent) {
  struct Case {
    const char* kind;
    // Pasted into the INSERT as it stands, so inner quotes make the value text.
    const char* sqlValue;
    bool fits;
    // A double holds every int exactly, so one field serves both kinds.
    double read;
  };
  // Both int limits fit and one past the upper does not. Text counts if all of it is a number in
  // range: ' 42' reads as 42, '12abc' as absent. A fraction is not cut down to an int, but an
  // integer reads as a float. 3.4e38 lies just below the largest float.
  const Case cases[] = {
      {"int", "99999999999", false, 0},  {"int", "2147483647", true, 2147483647},
      {"int", "2147483648", false, 0},   {"int", "-2147483648", true, -2147483648.0},
      {"int", "'12abc'", false, 0},      {"int", "' 42'", true, 42},
      {"int", "'2147483648'", false, 0}, {"int", "1.5", false, 0},
      {"int", "NULL", false, 0},         {"float", "1e300", false, 0},
      {"float", "-1e300", false, 0},     {"float", "3.4e38", true, 3.4e38},
      {"float", "'1e300'", false, 0},    {"float", "'0.25'", true, 0.25},
      {"float", "'0.25x'", false, 0},    {"float", "7", true, 7},
      {"float", "9e999", false, 0},  // SQLite reads this as infinity
  };
  TempDir dir;
  {
    SqliteDatabase db(dir.File());
    // The value column has no type on purpose: SQLite then keeps each value as inserted, where an
    // INTEGER column would turn the text '2147483648' into a number.
    db.Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
    int i = 0;
    for (const auto& c : cases)
      db.Exec("INSERT INTO prefs VALUES ('k" + std::to_string(i++) + "', '" + c.kind + "', " + c.sqlValue + ")");
  }
  PreferencesStore store(dir.File());
  int i = 0;
  for (const auto& c : cases) {
    std::string key = "k" + std::to_string(i++);
    SCOPED_TRACE(std::string(c.kind) + " " + c.sqlValue);
    // The default -5 occurs nowhere in the table, so a rejected value cannot be mistaken for one
    // that was read.
    if (std::string(c.kind) == "int")
      EXPECT_EQ(store.GetInt(key, -5), c.fits ? static_cast<int>(c.read) : -5);
    else
      EXPECT_EQ(store.GetFloat(key, -5.0f), c.fits ? static_cast<float>(c.read) : -5.0f);
    EXPECT_TRUE(store.HasKey(key)) << "the row is kept";
  }
  SqliteDatabase db(dir.File());
  // k0 is the first row, the int too large to read.
  auto row = db.Prepare("SELECT value FROM prefs WHERE key = 'k0'");
  ASSERT_TRUE(row.Step());
  EXPECT_EQ(row.ColumnInt(0), 99999999999) << "the stored value is left as it is";
}

}  // namespace
