/*
 * Checks when a discard attempt prompts the player with a review request, a share panel or an
 * offer of other games. Tests set the stored game count, make an attempt and read back what was
 * launched or opened; a prompt is due when the count equals its own stored threshold, which then
 * moves on. On Android the prompts appear, and the offer also depends on the installed packages,
 * which the recording bridge supplies; elsewhere only the thresholds change.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "HumanPlayFixture.h"
#include "platform/services/ReviewService.h"
#include "platform/services/Services.h"

namespace {

using Call = RecordingAndroidBridge::CallKind;

// The human holds 14 stones, so every drop on the own pile is a refused discard attempt that
// leaves the rack as it was; each attempt runs the suggestion schedule.
class HumanPlaySuggestions : public HumanPlay {
 protected:
  explicit HumanPlaySuggestions(bool android = false) : HumanPlay(android) {
    // Five top and ten bottom slots take all 15 stones, so index 9 is the last of the bottom row,
    // and discarding it leaves 14.
    Arrange(kTopFive, kBottomTen);
    Discard(sm().player1istakaBottom[9]);
    ClearNotice();
    review().SetAvailable(true);
  }

  struct Seen {
    int reviews = 0;  // launched review flows
    bool share = false;
    bool other = false;
  };

  // One discard attempt; the panels it opened are closed again as the player would.
  Seen Attempt() {
    // Launches() is a running total, so this attempt's part is the difference: 1 before and 2
    // after gives 1.
    const int launches = review().Launches();
    DropOn(sm().player1istakaTop[0], human().wpDiscardedP1);
    // The wait covers the 0.1 s delay before a review is requested and gives a panel time to grow;
    // it counts as shown once its scale passes 0.9.
    app.RunFor(0.4f);
    Seen seen;
    seen.reviews = review().Launches() - launches;
    seen.share = panels().giveUsRatePnl->transform.localScale.x > 0.9f;
    seen.other = panels().otherOurGamesPnl->transform.localScale.x > 0.9f;
    if (seen.share) panels().CloseGiveUsRatePnl();
    if (seen.other) panels().CloseOtherOurGamesPnl();
    app.RunFor(0.3f);
    panels().openPnl = false;
    return seen;
  }

  ReviewService& review() { return app.engine().GetServices().GetReviewService(); }
  static int Stored(const char* key) { return Preferences::GetInt(key); }
};

class HumanPlaySuggestionsOnAndroid : public HumanPlaySuggestions {
 protected:
  // With nothing installed the other games are on offer, so the schedule tests depend on the game
  // count alone.
  HumanPlaySuggestionsOnAndroid() : HumanPlaySuggestions(true) { Install({}); }

  // The device's installed applications, as the package manager lists them.
  void Install(std::vector<std::string> packages) {
    // Kept in a member because the answerer below reads it when a call arrives, after this
    // function has returned. Use `installed` from here on: `packages` has been moved from.
    installed = std::move(packages);
    auto& bridge = app.Device().Bridge();
    bridge.Script("android.app.Activity", "getPackageManager", AndroidObject{900, "android.content.pm.PackageManager"});
    bridge.Script("android.content.pm.PackageManager", "GET_META_DATA", 128);
    bridge.Script("android.content.pm.PackageManager", "getInstalledApplications",
                  AndroidObject{901, "java.util.List"});
    bridge.Script("java.util.List", "size", static_cast<int>(installed.size()));
    bridge.SetAnswerer([this](const RecordingAndroidBridge::Record& call) -> AndroidValue {
      if (call.member == "isMemoryLow") return false;
      // Item i of the list gets handle 1000 + i, and packageName subtracts 1000 again: get(3)
      // returns handle 1003, which reads installed[3]. The manager and the list use 900 and 901,
      // clear of that range.
      if (call.className == "java.util.List" && call.member == "get")
        return AndroidObject{1000 + std::get<int>(call.args.at(0)), "android.content.pm.ApplicationInfo"};
      if (call.className == "android.content.pm.ApplicationInfo" && call.member == "packageName")
        return installed.at(static_cast<std::size_t>(call.target.handle - 1000));
      return {};
    });
  }

  std::vector<std::string> installed;
};

struct Schedule {
  int gameCount;
  int reviews;
  bool share;
  bool other;
};

// With the first-run thresholds: the review at 2, 4, 6 ..., the share panel at 3, 7, 11, the
// other games at 5 and 11.
const Schedule kFirstRunSchedule[] = {
    {0, 0, false, false},  {1, 0, false, false}, {2, 1, false, false}, {3, 0, true, false},  {4, 1, false, false},
    {5, 0, false, true},   {6, 1, false, false}, {7, 0, true, false},  {8, 1, false, false}, {9, 0, false, false},
    {10, 1, false, false}, {11, 0, true, true},  {12, 1, false, false}};

TEST_F(HumanPlaySuggestionsOnAndroid, TheScheduleFollowsTheGameCount) {
  ASSERT_EQ(Stored(PrefKeys::kShowRatePanel), 2) << "first-run value";
  ASSERT_EQ(Stored(PrefKeys::kShowSharePanel), 3);
  ASSERT_EQ(Stored(PrefKeys::kShowOtherPanel), 5);
  for (const auto& s : kFirstRunSchedule) {
    SCOPED_TRACE("gameCount " + std::to_string(s.gameCount));
    Preferences::SetInt(PrefKeys::kGameCount, s.gameCount);
    for (int again = 0; again < 2; ++again) {
      const Seen seen = Attempt();
      // A second attempt at the same count shows nothing: each threshold has moved on.
      EXPECT_EQ(seen.reviews, again == 0 ? s.reviews : 0) << "attempt " << again;
      EXPECT_EQ(seen.share, again == 0 && s.share) << "attempt " << again;
      EXPECT_EQ(seen.other, again == 0 && s.other) << "attempt " << again;
    }
  }
  // Each threshold ends one step past its last hit: 12 + 2 = 14 for the review, 11 + 4 = 15 for
  // the share panel, 11 + 6 = 17 for the other games.
  EXPECT_EQ(Stored(PrefKeys::kShowRatePanel), 14);
  EXPECT_EQ(Stored(PrefKeys::kShowSharePanel), 15);
  EXPECT_EQ(Stored(PrefKeys::kShowOtherPanel), 17);
}

TEST_F(HumanPlaySuggestions, OffAndroidTheThresholdsMoveOnAndNothingIsShown) {
  for (const auto& s : kFirstRunSchedule) {
    SCOPED_TRACE("gameCount " + std::to_string(s.gameCount));
    Preferences::SetInt(PrefKeys::kGameCount, s.gameCount);
    const Seen seen = Attempt();
    EXPECT_EQ(seen.reviews, 0);
    EXPECT_FALSE(seen.share);
    EXPECT_FALSE(seen.other);
  }
  EXPECT_TRUE(review().Calls().empty()) << "no review is asked for";
  // These match the Android end values although each count gets one attempt here, since the first
  // attempt alone moves a threshold.
  EXPECT_EQ(Stored(PrefKeys::kShowRatePanel), 14);
  EXPECT_EQ(Stored(PrefKeys::kShowSharePanel), 15);
  EXPECT_EQ(Stored(PrefKeys::kShowOtherPanel), 17);
}

TEST_F(HumanPlaySuggestionsOnAndroid, TheReviewIsAskedForATenthOfASecondAfterTheAttemptAndThenLaunched) {
  Preferences::SetInt(PrefKeys::kGameCount, 2);
  // Attempt() would run the clock 0.7 s and hide the moments checked here, so the drop is made
  // directly.
  DropOn(sm().player1istakaTop[0], human().wpDiscardedP1);
  EXPECT_EQ(Stored(PrefKeys::kShowRatePanel), 4) << "moved on at once";
  app.RunFor(0.05f);
  EXPECT_TRUE(review().Calls().empty()) << "not before 0.1 s";
  app.RunFor(0.2f);
  EXPECT_EQ(review().Calls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow(request=1)"}));
}

TEST_F(HumanPlaySuggestionsOnAndroid, AFailedReviewRequestLaunchesNothing) {
  review().SetAvailable(false);
  Preferences::SetInt(PrefKeys::kGameCount, 2);
  Attempt();
  EXPECT_EQ(review().Calls(), (std::vector<std::string>{"RequestReviewFlow"}));
}

// Equality, not a bound: a count that passed a threshold without an attempt leaves it behind,
// each of the three, whatever the count does after.
TEST_F(HumanPlaySuggestionsOnAndroid, AThresholdPassedOverIsLeftBehind) {
  const char* thresholds[] = {PrefKeys::kShowRatePanel, PrefKeys::kShowSharePanel, PrefKeys::kShowOtherPanel};
  for (const char* passed : thresholds) {
    SCOPED_TRACE(passed);
    // 100 is above every count used, so only the passed threshold could fire. It is in this list
    // too, so its 2 must be stored after the loop.
    for (const char* other : thresholds) Preferences::SetInt(other, 100);
    Preferences::SetInt(passed, 2);
    for (int count : {3, 4, 9, 99}) {
      SCOPED_TRACE("gameCount " + std::to_string(count));
      Preferences::SetInt(PrefKeys::kGameCount, count);
      const Seen seen = Attempt();
      EXPECT_EQ(seen.reviews, 0);
      EXPECT_FALSE(seen.share);
      EXPECT_FALSE(seen.other);
      EXPECT_EQ(Stored(passed), 2) << "left where it was";
    }
  }
}

TEST_F(HumanPlaySuggestionsOnAndroid, TheOtherGamesAreOfferedWhileOneOfTheSixIsNotInstalledByExactName) {
  // The first name is a prefix of the other five, so matching by prefix or substring would take it
  // as installed when it is not.
  const std::vector<std::string> six = {"com.tarvenplay",        "com.tarvenplay.pellora", "com.tarvenplay.quenzo",
                                        "com.tarvenplay.ravisk", "com.tarvenplay.sorvane", "com.tarvenplay.tiberly"};
  auto without = [&](std::size_t i, const std::string& instead) {
    auto list = six;
    list[i] = instead;
    return list;
  };
  auto plus = [&](const std::string& extra) {
    auto list = six;
    list.insert(list.begin() + 2, extra);
    return list;
  };
  struct Case {
    const char* what;
    std::vector<std::string> installed;
    bool offered;
  } cases[] = {
      {"nothing installed", {}, true},
      {"all six and another app", plus("com.example.mail"), false},
      {"five, the sixth only by a longer name", without(5, "com.tarvenplay.tiberly.beta"), true},
      {"five, the first only as a prefix of another", without(0, "com.tarvenplay.x"), true},
      {"five, the sixth in other letter case", without(3, "com.tarvenplay.Ravisk"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Install(c.installed);
    // Clearing after Install limits the counts below to this attempt; the answers just installed
    // must outlast it.
    app.Device().Bridge().Clear();
    // Count and threshold are both put back to 5, since the previous case moved the threshold to
    // 11.
    Preferences::SetInt(PrefKeys::kGameCount, 5);
    Preferences::SetInt(PrefKeys::kShowOtherPanel, 5);
    const Seen seen = Attempt();
    EXPECT_EQ(seen.other, c.offered);
    EXPECT_EQ(Stored(PrefKeys::kShowOtherPanel), 11) << "moved on whether shown or not";
    const auto& bridge = app.Device().Bridge();
    // The other-games panel marks its buttons with a query of its own.
    const int queries = bridge.Count(Call::Call, "android.content.pm.PackageManager", "getInstalledApplications");
    // Without the panel, the schedule's own query is the only one. With it the panel queries too,
    // and just the lower bound on the next line applies.
    EXPECT_EQ(queries, c.offered ? queries : 1);
    EXPECT_GE(queries, 1);
    // All six and one more installed means 7 reads for one query, so a scan that stopped at a
    // match would fail.
    EXPECT_EQ(bridge.Count(Call::Call, "java.util.List", "get"), queries * static_cast<int>(c.installed.size()))
        << "every installed package is read";
  }
  // The query asks for the applications with their meta-data, the flag read off the class.
  std::vector<int> classes;
  // The records left here are the last case's. Class handles are collected as the calls go by, so
  // the flag must be read from a class looked up earlier.
  for (const auto& call : app.Device().Bridge().Calls()) {
    if (call.kind == Call::FindClass && call.className == "android.content.pm.PackageManager")
      classes.push_back(call.target.handle);
    if (call.member == "GET_META_DATA") {
      EXPECT_NE(std::find(classes.begin(), classes.end(), call.target.handle), classes.end())
          << "not the package manager object";
    }
    if (call.member == "getInstalledApplications") {
      ASSERT_EQ(call.args.size(), 1u);
      // 128 is the value Install scripts for the flag, and the query has to carry it.
      EXPECT_EQ(std::get<int>(call.args[0]), 128);
    }
  }
}

}  // namespace
