/*
 * Starts the app on a temporary data folder and checks which preferences the table scene writes as
 * it is created: a default for a missing key, nothing for a key already there. A test makes a
 * DataDir, optionally fills or reads the store in the callback given to Start, and compares stored
 * values through ExpectStored. Start runs that callback after the services exist but before the
 * scene loads, which is the only moment when a test can act ahead of the defaults.
 */
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "menus/PrefKeys.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/LocalDateTime.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "scenes/GameScenes.h"

namespace {

using namespace PrefKeys;

// Two days before a leap day, so the gift offsets 0 to 6 cross both the leap day and the end of
// the month: offset 2 is still February, offset 3 is the first of March.
const LocalDateTime kNow{2024, 2, 27, 21, 30, 15, 0};

// The process id and the counter keep parallel runs and successive tests in separate folders.
// Declare it before the Start that uses it: locals are destroyed in reverse order, so the app
// closes before its folder is removed.
struct DataDir {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("okey-setprefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  DataDir() { std::filesystem::remove_all(path); }
  ~DataDir() { std::filesystem::remove_all(path); }
  static inline int counter = 0;
};

// One start of the app on a data folder: the clock fixed, `before` run on the store, then the
// table scene created.
class Start {
 public:
  template <class Before>
  Start(const std::filesystem::path& dir, Before before) : app(Options(dir)) {
    // The app member already exists here, so Services::Current() can be used. Clock and language
    // come before the callback so that a test can replace either one, and the scene comes last
    // because loading it writes the defaults.
    Services::Current().GetDeviceFacts().SetClock([] { return kNow; });
    Services::Current().GetDeviceFacts().SetSystemLanguage("English");
    before();
    app.LoadScene(2);
  }
  explicit Start(const std::filesystem::path& dir) : Start(dir, [] {}) {}

  // Counts from kNow and not from the device clock, so the expected text stays the same when a
  // test moves the clock. It needs a live Start for the formatter.
  static std::string DateText(int days) {
    return Services::Current().GetDeviceFacts().FormatDateTime(kNow.AddDays(days));
  }

 private:
  static HeadlessOptions Options(const std::filesystem::path& dir) {
    HeadlessOptions o;
    o.dataDir = dir;
    o.builder = BuildGameScene;
    return o;
  }
  HeadlessApp app;
};

using Value = std::variant<int, std::string>;

// The first-run defaults, day dates aside.
const std::map<std::string, Value> kDefaults = {
    {kGameSpeed, std::string("Fast")},
    {kSound, 1},
    {kColorfulOk, 1},
    {kName, std::string("Player 1")},
    {kP2Name, std::string("Player 2")},
    {kP3Name, std::string("Player 3")},
    {kP4Name, std::string("Player 4")},
    {kGameMode, 1},
    {kNumberOfStarts, 21},
    {kBgColor, 1},
    {kPlayer1Avatar, 8},
    {kPlayer2Avatar, 11},
    {kPlayer3Avatar, 13},
    {kPlayer4Avatar, 2},
    {kGoldCount, 1000},
    {kBetAmount, 50},
    {kGiveGoldDaily1, 0},
    {kGiveGoldDaily2, 0},
    {kGiveGoldDaily3, 0},
    {kGiveGoldDaily4, 0},
    {kGiveGoldDaily5, 0},
    {kGiveGoldDaily6, 0},
    {kGiveGoldDaily7, 0},
    {kGameCount, 0},
    {kShowRatePanel, 2},
    {kShowOtherPanel, 5},
    {kShowSharePanel, 3},
    {kReturnTheGold, 0},
};

// The type held by the variant picks the getter. The fallbacks -99999 and "<absent>" match no
// expected value, so a key stored with the other type cannot pass by accident. A missing key ends
// only this call, and the caller goes on to its next key.
void ExpectStored(const std::string& key, const Value& v) {
  ASSERT_TRUE(Preferences::HasKey(key)) << key << " missing";
  if (std::holds_alternative<int>(v))
    EXPECT_EQ(Preferences::GetInt(key, -99999), std::get<int>(v)) << key;
  else
    EXPECT_EQ(Preferences::GetString(key, "<absent>"), std::get<std::string>(v)) << key;
}

TEST(SetPlayerPrefs, FirstRunWritesEveryDefault) {
  DataDir dir;
  Start run(dir.path);
  for (const auto& [key, v] : kDefaults) ExpectStored(key, v);
  // Gift day k is dated k - 1 days ahead: day 1 today, day 7 in six days.
  for (int k = 1; k <= 7; ++k) ExpectStored(kGiveGoldDailyDtm[k - 1], Start::DateText(k - 1));
  // The keys without a default stay absent.
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_FALSE(Preferences::HasKey(kPlayerRemainingNumber[seat]));
    EXPECT_FALSE(Preferences::HasKey(kPlayerFirst[seat]));
    EXPECT_FALSE(Preferences::HasKey(kPlayerTotolScore[seat]));
  }
}

// The language is stored from the device before the defaults are written.
TEST(SetPlayerPrefs, TurkishDeviceLanguageGivesTurkishNames) {
  DataDir dir;
  // Runs after the constructor has set English, so Turkish is what the scene finds.
  Start run(dir.path, [] { Services::Current().GetDeviceFacts().SetSystemLanguage("Turkish"); });
  ExpectStored(kName, std::string("Oyuncu 1"));
  ExpectStored(kP2Name, std::string("Oyuncu 2"));
  ExpectStored(kP3Name, std::string("Oyuncu 3"));
  ExpectStored(kP4Name, std::string("Oyuncu 4"));
}

TEST(SetPlayerPrefs, PresentKeysAreNeverOverwritten) {
  DataDir dir;
  // Zero, negative and empty values count as present.
  const std::map<std::string, Value> present = {
      {kName, std::string("")},
      {kP3Name, std::string("Ayşe")},
      {kGameSpeed, std::string("Slow")},
      {kSound, 0},
      {kGoldCount, 0},
      {kBetAmount, 10000},  // a stake of the stored mode, which the bet panel keeps
      {kPlayer2Avatar, 0},
      {kShowRatePanel, -9},
      {kGiveGoldDaily2, 1},
      {kGameMode, 3},
  };
  Start run(dir.path, [&] {
    for (const auto& [key, v] : present) {
      if (std::holds_alternative<int>(v))
        Preferences::SetInt(key, std::get<int>(v));
      else
        Preferences::SetString(key, std::get<std::string>(v));
    }
  });
  for (const auto& [key, v] : present) ExpectStored(key, v);
  // Missing keys are still written.
  ExpectStored(kP2Name, std::string("Player 2"));
  ExpectStored(kPlayer1Avatar, 8);
}

TEST(SetPlayerPrefs, MissingGiftDaysKeepTheirOwnOffsets) {
  DataDir dir;
  Start run(dir.path, [] {
    // Day 4 must still get offset 3. Counting from the first missing day would give it offset 0.
    for (int k = 1; k <= 3; ++k) Preferences::SetString(kGiveGoldDailyDtm[k - 1], "kept " + std::to_string(k));
  });
  for (int k = 1; k <= 3; ++k) ExpectStored(kGiveGoldDailyDtm[k - 1], "kept " + std::to_string(k));
  ExpectStored(kGiveGoldDaily4Dtm, Start::DateText(3));
  ExpectStored(kGiveGoldDaily7Dtm, Start::DateText(6));
}

TEST(SetPlayerPrefs, SecondStartChangesNothing) {
  DataDir dir;
  {
    // The inner block closes the first app before the second opens the same folder, so the values
    // must come back from disk.
    Start first(dir.path);
    Preferences::SetInt(kGoldCount, 40);
    Preferences::SetString(kName, "Deniz");
  }
  std::map<std::string, Value> afterFirst;
  {
    // The snapshot is taken before the scene loads, so it holds what the first start left, not
    // what the second may write.
    Start second(dir.path, [&] {
      // A later day: the dates must stay as the first start wrote them.
      Services::Current().GetDeviceFacts().SetClock([] { return kNow.AddDays(5); });
      for (const auto& [key, v] : kDefaults) {
        if (std::holds_alternative<int>(v))
          afterFirst[key] = Preferences::GetInt(key);
        else
          afterFirst[key] = Preferences::GetString(key);
      }
      for (int k = 0; k < 7; ++k) afterFirst[kGiveGoldDailyDtm[k]] = Preferences::GetString(kGiveGoldDailyDtm[k]);
    });
    for (const auto& [key, v] : afterFirst) ExpectStored(key, v);
    // The snapshot alone would also agree if the edits had been lost between the starts, so the
    // two edited values are checked by themselves.
    ExpectStored(kGoldCount, 40);
    ExpectStored(kName, std::string("Deniz"));
  }
}

}  // namespace
