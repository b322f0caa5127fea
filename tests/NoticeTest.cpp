/*
 * Drives the notice banner through simulated frames and checks its text, its slide and when it is
 * free again. A test asks notices() for a notice by number, by seat or by free text, then reads
 * the text object and the panel's centre, where y is 700 when hidden and 300 when up. The wording
 * depends on stored preferences such as the language, the player names and the refund. A notice
 * asked for while another still shows is dropped, not queued, so a test has to let one run out
 * before it can see the next.
 */
#include <cmath>
#include <string>
#include <vector>

#include "PanelFixture.h"

namespace {
constexpr float kHiddenY = 700.0f;  // where the scene puts the banner
}

class NoticeTest : public PanelFixture {
 protected:
  void SetUp() override {
    Load();
    app.RunFor(0.3f);
  }
  std::string Shown() { return TextOf("notificationTxt"); }
  Vector2 Banner() { return CentreOf("notificationPnl"); }
  // A notice takes 0.3 s in, 3 s up and 0.3 s out; a little more frees the banner.
  void RunOut() { app.RunFor(3.8f, 0.05f); }
};

// The match on the stored language is exact: "Turkish" picks the Turkish text, while an empty
// value and "TURKISH" both fall back to English.
TEST_F(NoticeTest, EveryNumberedNoticeInBothLanguages) {
  struct Case {
    int number;
    const char* turkish;
    const char* english;
  };
  const std::vector<Case> cases = {
      {1, "Sıra sende değil!", "It's not your turn!"},
      {2, "Önce bir taş al!", "Take a stone first!"},
      {3, "Taş dizimi doğru değil!", "Stone alignment is not correct!"},
      {4, "Extra okey zaten alındı!", "Extra okey already taken!"},
      {5, "En fazla 2 Okey taşın olabilir!", "You can have up to 2 Okey stones!"},
      {6, "Istakanda bulunan bir taşa dokun!", "Touch a stone in your cue!"},
      {7, "Aldığın taş (Red 5) sadece onu bırakabilirsin!", "The stone (Red 5) you received is only you can drop it!"},
      {8, "Şuanda çifte gidiyorsun!", "You're going in doubles now!"},
      {9, "Şuanda çifte gidiyorsun! Sadece çifte bitebilirsin!",
       "You're going in doubles now! You can only end up in double!"},
      {10, "Bahis miktarını seçmedin!", "You did not choose the bet amount!"},
      {19, "Tamamlanmadan çıktığın oyundan sana 250 Gold iade edildi.",
       "250 Gold has been returned to you from the game you left before it was completed."},
  };
  // Notice 19 is called with an empty text below, so the 250 in its wording can come only from
  // this stored amount.
  Preferences::SetInt(PrefKeys::kReturnTheGold, 250);
  for (const char* language : {"Turkish", "English", "", "TURKISH"}) {
    Preferences::SetString(PrefKeys::kLanguage, language);
    bool turkish = std::string(language) == "Turkish";
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("notice ") + std::to_string(c.number) + " in \"" + language + "\"");
      // Only notice 7 reads the caller's text, and notice 19 the amount a refund passes.
      notices().ErrorMessage(c.number, c.number == 19 ? "" : "Red 5");
      EXPECT_EQ(Shown(), turkish ? c.turkish : c.english);
      // Without this wait the next notice would be dropped and Shown() would still hold the text
      // of the one before.
      RunOut();
    }
  }
}

// A missing refund key reads as 0 and the notice is still shown. The caller's text goes between
// the brackets untouched, so " 12 " gives "( 12 )" with its own spaces.
TEST_F(NoticeTest, NoticeNineteenWithNoRefundStoredNamesZeroAndNoticeSevenAddsNoSpaces) {
  Preferences::DeleteKey(PrefKeys::kReturnTheGold);
  notices().ErrorMessage(19, "");
  EXPECT_EQ(Shown(), "0 Gold has been returned to you from the game you left before it was completed.");
  RunOut();
  notices().ErrorMessage(7, " 12 ");
  EXPECT_EQ(Shown(), "The stone ( 12 ) you received is only you can drop it!");
}

TEST_F(NoticeTest, ANumberOutsideTheTableShowsNothingAndLeavesTheBannerFree) {
  // The numbers sit just outside the table: below 1, at both ends of the gap between 10 and 19,
  // and above 19.
  for (int number : {0, 11, 18, 20, -1}) {
    SCOPED_TRACE(number);
    std::string notificationTextBefore = Shown();
    notices().ErrorMessage(number, "x");
    // Longer than the 0.3 s slide in, so a banner that had started to move would be well away from
    // 700 by now.
    app.RunFor(0.4f);
    EXPECT_EQ(Shown(), notificationTextBefore) << "no text for notice " << number;
    EXPECT_EQ(Banner().y, kHiddenY) << "the banner stayed hidden for notice " << number;
    // A rejected number must not mark the banner as busy, or this valid notice would be dropped.
    notices().ErrorMessage(1, "");
    EXPECT_EQ(Shown(), "It's not your turn!") << "the banner is free after notice " << number;
    RunOut();
    Preferences::SetString(PrefKeys::kLanguage, "English");
    // Emptying the text gives the next number a clean start. Otherwise the text of notice 1 would
    // still be there, and the check that notice 1 shows again would pass even if it had been
    // dropped.
    app.Find("notificationTxt")->GetComponent<Text>()->text = "";
  }
}

TEST_F(NoticeTest, TheIndicatorNoticeNamesTheSeat) {
  Preferences::SetString(PrefKeys::kName, "Deniz");
  Preferences::SetString(PrefKeys::kP2Name, "Ayşe");
  Preferences::SetString(PrefKeys::kP3Name, "Can");
  Preferences::SetString(PrefKeys::kP4Name, "Efe");
  struct Case {
    int seat;
    const char* language;
    const char* text;
  };
  // The name comes from the seat's preference and the phrase from the language, so seat 2 in
  // Turkish joins "Ayşe" and "Gösterge gösterdi". Seats 5 and 0 both take the name of seat 4.
  const Case cases[] = {
      {1, "English", "Deniz The indicator showed"}, {2, "Turkish", "Ayşe Gösterge gösterdi"},
      {3, "English", "Can The indicator showed"},   {4, "Turkish", "Efe Gösterge gösterdi"},
      {5, "English", "Efe The indicator showed"},   {0, "Turkish", "Efe Gösterge gösterdi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("seat " + std::to_string(c.seat));
    Preferences::SetString(PrefKeys::kLanguage, c.language);
    notices().IndicatorShow(c.seat);
    EXPECT_EQ(Shown(), c.text) << "seat " << c.seat << " (outside 1 to 4 keeps the last name)";
    RunOut();
  }
}

// On the clock of the first notice, the slide in ends at 0.3 s, the slide out runs from 3.3 s to
// 3.6 s, and the banner is busy for that whole time.
TEST_F(NoticeTest, ASecondNoticeWhileOneShowsIsDroppedAndTheNextAfterItShows) {
  notices().ErrorMessage(1, "");
  app.RunFor(0.1f);
  notices().ErrorMessage(2, "");
  EXPECT_EQ(Shown(), "It's not your turn!") << "dropped while sliding in";
  // Brings the clock to 0.1 + 3.4 = 3.5 s, inside the slide out.
  app.RunFor(3.4f);
  notices().ShowIt("late");
  EXPECT_EQ(Shown(), "It's not your turn!") << "dropped at 3.5 s, while sliding out";
  app.RunFor(0.2f);
  ASSERT_EQ(Banner().y, kHiddenY) << "back by 3.7 s";
  notices().ErrorMessage(3, "");
  EXPECT_EQ(Shown(), "Stone alignment is not correct!") << "the banner is free once the slide out ended";
  // Enough time for the third notice to finish. A queued "late" or notice 2 would have replaced
  // its text by now.
  app.RunFor(3.8f);
  EXPECT_EQ(Shown(), "Stone alignment is not correct!") << "the dropped notices never show later";
}

// The slides are linear in scaled time and end exactly on their marks, whatever the frame length.
TEST_F(NoticeTest, TheBannerLandsExactlyAtItsMarksAtEveryFrameRate) {
  // The last length, about 0.143 s, is above the 0.1 s limit, so it also covers frames that the
  // engine cuts short.
  for (float frame : {1.0f / 60.0f, 1.0f / 30.0f, 0.07f, 1.0f / 7.0f}) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    float step = std::min(frame, 0.1f);  // the engine's longest frame
    // Run before the notice so that the last frame's length is already this one. The slide's first
    // step uses it, and elapsed below starts from it.
    app.Step(frame);
    notices().ShowIt("frame");
    float elapsed = step;  // the first step runs at once, with the last frame's length
    std::vector<float> ys{Banner().y};
    // The limit on elapsed ends the loop if the banner never reaches 300, so the test fails
    // instead of hanging.
    while (Banner().y != 300.0f && elapsed < 1.0f) {
      // Height falls evenly from 700 to 300 over 0.3 s. At 0.1 s a third of the way is done, so
      // the banner is expected near 566.7.
      float expected = kHiddenY + (300.0f - kHiddenY) * std::min(elapsed / 0.3f, 1.0f);
      EXPECT_NEAR(Banner().y, expected, 0.01f) << "linear slide in at " << elapsed << " s";
      app.Step(frame);
      elapsed += step;
      ys.push_back(Banner().y);
    }
    EXPECT_EQ(Banner(), (Vector2{0.0f, 300.0f})) << "exactly on (0, 300)";
    // With 0.07 s frames the slide needs ceil(4.29) = 5 frames, and one more is allowed, so at
    // most 6 samples.
    EXPECT_LE(static_cast<int>(ys.size()), static_cast<int>(std::ceil(0.3f / step)) + 1)
        << "in within the slide's whole frames";
    // Frames longer than the engine's longest count as that much scaled time.
    app.StepFrames(static_cast<int>(2.9f / step), frame);
    EXPECT_EQ(Banner(), (Vector2{0.0f, 300.0f})) << "it stays up 3 s";
    // Carries the clock past the end of the slide out at 3.6 s. With 0.07 s frames, 0.35 s in and
    // 41 frames up make 3.22 s, and these 13 frames bring it to about 4.13 s.
    app.StepFrames(static_cast<int>(0.9f / step) + 1, frame);
    EXPECT_EQ(Banner(), (Vector2{0.0f, kHiddenY})) << "exactly back where the scene put it";
    notices().ShowIt("next");
    EXPECT_EQ(Shown(), "next") << "and the banner is free";
    RunOut();
  }
}

// The notice runs on scaled time. While the scale is 0 the banner stays up and busy, and once the
// scale is back it carries on from where it stopped.
TEST_F(NoticeTest, ANoticeFrozenByTimeScaleZeroKeepsTheBanner) {
  notices().ShowIt("frozen");
  app.RunFor(0.5f);
  Time::SetTimeScale(0.0f);
  // Longer than a whole notice, so a banner timed by real seconds would have gone down.
  app.RunFor(5.0f);
  EXPECT_EQ(Banner().y, 300.0f);
  notices().ShowIt("dropped");
  EXPECT_EQ(Shown(), "frozen");
  Time::SetTimeScale(1.0f);
  // Scaled time is now 0.5 + 3.2 = 3.7 s, just past the end at 3.6 s.
  app.RunFor(3.2f);
  EXPECT_EQ(Banner().y, kHiddenY);
}

TEST_F(NoticeTest, ANoticeWhoseClosingSlideFailsStillFreesTheBanner) {
  // Set because the test provokes a logged error on purpose.
  expectFailures = true;
  notices().ShowIt("first");
  // The banner is up and at rest here, so taking its rect away hits the slide out and not the
  // slide in.
  app.RunFor(1.0f);
  // This is a copy, kept so that the rect can be put back after the reset and the second notice
  // has something to move.
  auto rect = *app.Find("notificationPnl")->uiRect;
  app.Find("notificationPnl")->uiRect.reset();  // the closing slide has nothing to move
  std::size_t errorsBefore = app.Errors().size();
  app.RunFor(3.0f);
  EXPECT_GT(app.Errors().size(), errorsBefore) << "the closing slide failed";
  app.Find("notificationPnl")->uiRect = rect;
  notices().ShowIt("second");
  EXPECT_EQ(Shown(), "second") << "a later notice shows";
  app.RunFor(0.4f);
  EXPECT_EQ(Banner(), (Vector2{0.0f, 300.0f}));
}
