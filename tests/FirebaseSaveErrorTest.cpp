/*
 * Runs the error reporter end to end: a test hands a failure to SaveIt or throws it inside
 * CatchAll, then reads back what reached the cloud store's SQLite file. The fixture gives each
 * test its own directory, a fixed clock, a well-formed token and a started scene 0, whose reporter
 * is reached through a static pointer. The device facts are statics shared by the whole process,
 * so they are cleared around each test. On a device a failed report gets one second attempt and
 * the app is asked to quit; in the editor the failure is only logged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/storage/SqliteDatabase.h"
#include "services/CatchAll.h"
#include "services/FirebaseDeviceControl.h"
#include "services/FirebaseSaveError.h"

namespace {

using namespace std::chrono_literals;

// Obviously not a real token; the real one is a setting of the installation.
const std::string kTestToken = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Owns one directory for as long as it lives. The process id keeps test processes running side by
// side apart, and the counter keeps instances within one process apart.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("okey-report-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a directory left by an earlier run could otherwise bring old
    // records into this test.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

// One row of the nodes table. The kind is the stored type as text, which tells the number 123 from
// the string "123" where the value alone reads the same.
struct Field {
  std::string name, value, kind;
};
struct Record {
  std::string key;
  std::vector<Field> fields;  // in the order they were written
  // A missing field yields a marker naming it, so the failed comparison says which field was
  // absent and can't be mistaken for one stored empty.
  std::string Value(const std::string& name) const {
    for (const auto& f : fields)
      if (f.name == name) return f.value;
    return "<absent " + name + ">";
  }
};

// Scene 0 carries the reporter; every other scene is empty.
void ReporterScene(int buildIndex, Scene& scene) {
  if (buildIndex == 0) scene.CreateObject("reporter")->AddComponent<FirebaseSaveError>();
}

// Puts the facts back to the state before any device control has recorded them. A test that needs
// a record from CatchAll or from a second attempt must set name and model itself.
void ResetDeviceControl() {
  FirebaseDeviceControl::deviceName1.reset();
  FirebaseDeviceControl::deviceModel1.reset();
  FirebaseDeviceControl::appv = 0;
  FirebaseDeviceControl::authOk = false;
}

class ErrorReport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment variable takes precedence over the setting, so one inherited from the shell
    // would displace kTestToken.
    unsetenv("OKEY_ERROR_TOKEN");
    ResetDeviceControl();
    Debug::ClearLines();
    engine.editorMode = false;
    // Services go in before the scene starts, because the reporter fetches its cloud reference
    // when it wakes and can't push without one.
    InstallServices();
    StartScene();
  }
  void TearDown() override { ResetDeviceControl(); }

  void InstallServices() {
    engine.SetServices(std::make_unique<Services>(dir.path));
    engine.GetServices().GetSettings().Set(Settings::kErrorToken, kTestToken);
    engine.GetServices().GetDeviceFacts().SetClock([] { return LocalDateTime{2024, 3, 5, 7, 8, 9, 1234}; });
  }
  void StartScene() {
    engine.LoadSceneNow(0);
    engine.RunPendingAwakes();
  }

  // Every record under "errorLog", oldest first, once the pending writes are done.
  std::vector<Record> Records() {
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which doesn't compile
    // in a function returning a vector.
    EXPECT_TRUE(engine.GetServices().GetCloud().Drain(5s));
    SqliteDatabase db(dir.path / "cloud.sqlite");
    // Each field is a row of its own, and rowid order gives back the order in which the fields
    // were written.
    auto select = db.Prepare("SELECT path, value, kind FROM nodes WHERE path LIKE 'errorLog/%' ORDER BY rowid");
    std::map<std::string, Record> byKey;
    while (select.Step()) {
      std::string path = select.ColumnText(0);
      // 9 is the length of "errorLog/". For "errorLog/K/date" the key runs from index 9 to the
      // next slash and the rest, "date", is the field name.
      auto keyEnd = path.find('/', 9);
      std::string key = path.substr(9, keyEnd - 9);
      byKey[key].key = key;
      byKey[key].fields.push_back({path.substr(keyEnd + 1), select.ColumnText(1), select.ColumnText(2)});
    }
    // The map hands the records over sorted by key, so "oldest first" rests on push keys that sort
    // in the order they were created.
    std::vector<Record> records;
    for (auto& [key, record] : byKey) records.push_back(record);
    return records;
  }

  // Declared before the engine and so destroyed after it: the directory is deleted only once the
  // engine is gone.
  TempDir dir;
  Engine engine{ReporterScene};
};

TEST_F(ErrorReport, RecordHoldsTheSixFieldsInOrderAndQuits) {
  ASSERT_TRUE(FirebaseSaveError::firebaseSaveError);
  FirebaseSaveError::firebaseSaveError->SaveIt("okey-box", "x86_64", "NullReferenceException: boom", 123);

  EXPECT_TRUE(engine.QuitRequested());
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  const auto& fields = records[0].fields;
  ASSERT_EQ(fields.size(), 6u);
  std::vector<std::string> names;
  for (const auto& f : fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"name", "model", "errMsg", "version", "date", "token"}));
  EXPECT_EQ(records[0].Value("name"), "okey-box");
  EXPECT_EQ(records[0].Value("model"), "x86_64");
  EXPECT_EQ(records[0].Value("errMsg"), "NullReferenceException: boom");
  EXPECT_EQ(fields[3].value, "123");
  EXPECT_EQ(fields[3].kind, "int") << "version must be stored as a number";
  // Year, month, day, hour, minute and second, then a last part of four digits: 2024 03 05 07 08
  // 09 1234.
  EXPECT_EQ(fields[4].value, "202403050708091234");
  EXPECT_EQ(fields[5].value, kTestToken);
  // Twenty characters is the length of a Firebase push key.
  EXPECT_EQ(records[0].key.size(), 20u);
  EXPECT_TRUE(Debug::Errors().empty());
}

TEST_F(ErrorReport, DateIsEighteenDigitsWithLeadingZeros) {
  // Every part needs padding here: 0987 01 02 03 04 05 0006.
  engine.GetServices().GetDeviceFacts().SetClock([] { return LocalDateTime{987, 1, 2, 3, 4, 5, 6}; });
  FirebaseSaveError::firebaseSaveError->SaveIt("n", "m", "t", 1);
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Value("date"), "098701020304050006");
}

TEST_F(ErrorReport, LongTextsAreCutInUtf16Units) {
  auto repeat = [](const std::string& unit, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += unit;
    return s;
  };
  const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600: a surrogate pair in UTF-16
  struct Case {
    const char* what;
    std::string name, model, text;
    std::string wantName, wantModel, wantText;
  };
  // The limits are 100 units for name and model and 5000 for the text. The smile counts as two
  // units, so 99 letters and a smile make 101; a cut at 100 would leave half a pair, and the
  // result stops at 99.
  std::vector<Case> cases = {
      {"bounds exactly", repeat("a", 100), repeat("b", 100), repeat("c", 5000), repeat("a", 100), repeat("b", 100),
       repeat("c", 5000)},
      {"one over", repeat("a", 101), repeat("b", 101), repeat("c", 5001), repeat("a", 100), repeat("b", 100),
       repeat("c", 5000)},
      {"pair across the cut is dropped whole", repeat("a", 99) + smile, repeat("b", 99) + smile,
       repeat("c", 4999) + smile, repeat("a", 99), repeat("b", 99), repeat("c", 4999)},
  };
  for (const auto& c : cases) {
    StartScene();  // a fresh reporter each time, so the run's record limit stays out of it
    FirebaseSaveError::firebaseSaveError->SaveIt(c.name, c.model, c.text, 5);
  }

  auto records = Records();
  ASSERT_EQ(records.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(records[i].Value("name"), cases[i].wantName);
    EXPECT_EQ(records[i].Value("model"), cases[i].wantModel);
    EXPECT_EQ(records[i].Value("errMsg"), cases[i].wantText);
  }
}

TEST_F(ErrorReport, ABurstOfFailuresWritesTheFirstFewRecordsAndQuitsQuickly) {
  // CatchAll reports with these facts; left unset, they would make the attempts fail and no record
  // would be written.
  FirebaseDeviceControl::deviceName1 = "host";
  FirebaseDeviceControl::deviceModel1 = "model";
  constexpr int kFailures = 60000;
  for (int i = 0; i < kFailures; ++i) CatchAll([i] { throw std::runtime_error("failure " + std::to_string(i)); });
  ASSERT_TRUE(engine.QuitRequested());

  // Only the shutdown is timed, since that is where writes still pending could hold up the quit.
  const auto quitStarted = std::chrono::steady_clock::now();
  engine.Shutdown();
  const auto quit = std::chrono::steady_clock::now() - quitStarted;
  EXPECT_LT(quit, 3s) << "the quit stalled on the pending records";

  auto records = Records();
  // One reporter writes three records at most; the later failures leave nothing in the store.
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(records[i].Value("errMsg"), "std::runtime_error: failure " + std::to_string(i)) << "the first win";
}

// The clock is fixed, so both records carry the same date and only the key keeps the second from
// overwriting the first.
TEST_F(ErrorReport, TwoReportsMakeTwoRecordsUnderDifferentKeys) {
  FirebaseSaveError::firebaseSaveError->SaveIt("n", "m", "first", 1);
  FirebaseSaveError::firebaseSaveError->SaveIt("n", "m", "second", 1);
  auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].key, records[1].key);
  EXPECT_EQ(records[0].Value("errMsg"), "first");
  EXPECT_EQ(records[1].Value("errMsg"), "second");
  EXPECT_TRUE(engine.QuitRequested());
}

// The empty name fails the first attempt, and the second reads the same unset statics and fails as
// well. The quit must still be requested.
TEST_F(ErrorReport, UnsetFactsFailTwiceAndQuitWithoutARecord) {
  // After an offline start the device control never recorded the facts.
  FirebaseSaveError::firebaseSaveError->SaveIt(FirebaseDeviceControl::deviceName1, FirebaseDeviceControl::deviceModel1,
                                               "boom", FirebaseDeviceControl::appv);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(Debug::Errors().empty()) << "a device logs nothing of its own failures";
}

TEST_F(ErrorReport, SecondAttemptSendsSaveItErrorWithTheStartUpFacts) {
  FirebaseDeviceControl::deviceName1 = "start-up host";
  FirebaseDeviceControl::deviceModel1 = "start-up model";
  FirebaseDeviceControl::appv = 77;
  // The missing name fails the first attempt. The second uses none of the arguments, so "given
  // model", the text and 123 all give way to the statics and the fixed text.
  FirebaseSaveError::firebaseSaveError->SaveIt(std::nullopt, "given model", "the real failure", 123);

  EXPECT_TRUE(engine.QuitRequested());
  auto records = Records();
  ASSERT_EQ(records.size(), 1u) << "exactly one second attempt";
  EXPECT_EQ(records[0].Value("name"), "start-up host");
  EXPECT_EQ(records[0].Value("model"), "start-up model");
  EXPECT_EQ(records[0].Value("errMsg"), "SaveItError");
  EXPECT_EQ(records[0].Value("version"), "77");
}

TEST_F(ErrorReport, WithoutAReferenceBothAttemptsFailAtThePushAndItQuits) {
  // The reporter wakes before any services exist, so it never gets "errorLog".
  Engine bare(ReporterScene);
  bare.editorMode = false;
  bare.LoadSceneNow(0);
  bare.RunPendingAwakes();
  ASSERT_TRUE(FirebaseSaveError::firebaseSaveError) << "registered even though the reference failed";
  bare.SetServices(std::make_unique<Services>(dir.path / "bare"));
  bare.GetServices().GetSettings().Set(Settings::kErrorToken, kTestToken);
  // With the facts set, the second attempt can't fail for want of them, which leaves the missing
  // reference as the cause.
  FirebaseDeviceControl::deviceName1 = "host";
  FirebaseDeviceControl::deviceModel1 = "model";

  FirebaseSaveError::firebaseSaveError->SaveIt("host", "model", "boom", 1);
  EXPECT_TRUE(bare.QuitRequested());
  ASSERT_TRUE(bare.GetServices().GetCloud().Drain(5s));
  SqliteDatabase db(dir.path / "bare" / "cloud.sqlite");
  // Counts all nodes, not just those under "errorLog", so a record written to a wrong path would
  // show up too.
  auto count = db.Prepare("SELECT COUNT(*) FROM nodes");
  ASSERT_TRUE(count.Step());
  EXPECT_EQ(count.ColumnInt(0), 0);
}

TEST_F(ErrorReport, MissingOrMalformedTokenFailsTheRecord) {
  FirebaseDeviceControl::deviceName1 = "host";
  FirebaseDeviceControl::deviceModel1 = "model";
  // The wrong lengths include 25 and 27 characters. The last two tokens are 26 bytes long, one
  // with a hyphen and one ending in a two-byte letter, so a check of the byte length alone would
  // let them through.
  for (const std::string& token :
       {std::string(""), std::string("ABCDEFGHIJKLMNOPQRSTUVWXY"), std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0"),
        std::string("ABCDEFGHIJKLMNOPQRSTUVWXY-"), std::string("ABCDEFGHIJKLMNOPQRSTUVWX\xC4\x9F")}) {
    SCOPED_TRACE("token \"" + token + "\"");
    engine.GetServices().GetSettings().Set(Settings::kErrorToken, token);
    FirebaseSaveError::firebaseSaveError->SaveIt("host", "model", "boom", 1);
    EXPECT_TRUE(Records().empty()) << "both attempts must fail without a good token";
    EXPECT_TRUE(engine.QuitRequested());
  }
}

TEST_F(ErrorReport, TokenFromTheEnvironmentWinsOverTheFile) {
  std::ofstream(dir.path / "settings.conf") << "errorToken = ZYXWVUTSRQPONMLKJIHGFEDCBA\n";
  // Releases the old services first; otherwise the new ones would be built on the same directory
  // while the old still existed.
  engine.SetServices(nullptr);
  engine.SetServices(std::make_unique<Services>(dir.path));
  EXPECT_EQ(engine.GetServices().GetSettings().ErrorToken(), "ZYXWVUTSRQPONMLKJIHGFEDCBA");
  setenv("OKEY_ERROR_TOKEN", kTestToken.c_str(), 1);
  // Nothing is reloaded in between, so the environment is looked up at each call and not just at
  // start-up.
  EXPECT_EQ(engine.GetServices().GetSettings().ErrorToken(), kTestToken);
  unsetenv("OKEY_ERROR_TOKEN");
}

TEST_F(ErrorReport, EditorLogsItsOwnFailureWithoutRetryQuitOrToken) {
  engine.editorMode = true;
  // 26 characters long, so it is the hyphen that makes it malformed. Its readable start is what
  // the log is searched for below.
  engine.GetServices().GetSettings().Set(Settings::kErrorToken, "secretButMalformed-0123456");
  FirebaseSaveError::firebaseSaveError->SaveIt("host", "model", "boom", 1);
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_TRUE(Records().empty());
  ASSERT_EQ(Debug::Errors().size(), 1u) << "one log line, no second attempt";
  EXPECT_EQ(Debug::Errors()[0].find("secretButMalformed"), std::string::npos) << "the token reached the log";
}

TEST_F(ErrorReport, CatchAllOnADeviceReportsTheFullTextAndQuits) {
  FirebaseDeviceControl::deviceName1 = "host";
  FirebaseDeviceControl::deviceModel1 = "model";
  FirebaseDeviceControl::appv = 100;
  bool after = false;
  CatchAll([&] {
    throw ArgumentOutOfRangeException("index 15 outside a list of 14");
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(engine.QuitRequested());
  auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  std::string text = records[0].Value("errMsg");
  // rfind with position 0 tests for a prefix. Only the type, the message and the start of the
  // trace are compared, since the trace itself varies with the build.
  EXPECT_EQ(text.rfind("ArgumentOutOfRangeException: index 15 outside a list of 14\n   at ", 0), 0u) << text;
  EXPECT_EQ(records[0].Value("name"), "host");
  EXPECT_EQ(records[0].Value("version"), "100");
}

TEST_F(ErrorReport, CatchAllInTheEditorOnlyLogs) {
  engine.editorMode = true;
  CatchAll([] { throw InvalidOperationException("editor failure"); });
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_TRUE(Records().empty());
  ASSERT_EQ(Debug::Errors().size(), 1u);
  // Searched for anywhere in the line, so the test doesn't depend on what the log puts before the
  // text.
  EXPECT_NE(Debug::Errors()[0].find("InvalidOperationException: editor failure\n   at "), std::string::npos);
}

TEST_F(ErrorReport, CatchAllWithoutAReporterQuitsWithoutARecord) {
  engine.LoadSceneNow(1);  // a scene without the reporter: the singleton is cleared
  ASSERT_FALSE(FirebaseSaveError::firebaseSaveError);
  CatchAll([] { throw std::runtime_error("no reporter"); });
  // With no reporter to ask for the quit, CatchAll has to see to it by itself.
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_TRUE(Records().empty());
}

TEST_F(ErrorReport, CatchAllLetsASuccessfulOperationBe) {
  int runs = 0;
  CatchAll([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(engine.QuitRequested());
}

}  // namespace
