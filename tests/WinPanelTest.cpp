/*
 * Tests the panel that announces a win, by running app time forward and reading text, scales,
 * particles and sounds. An opening scales the panel in for about half a second, then sets off the
 * confetti and counts the figure up for two seconds. The first fixture exercises the panel on its
 * own; the second starts a hand, because closing may also empty the pot and end that hand.
 */
#include <string>

#include "PanelFixture.h"
#include "TableFixture.h"
#include "platform/world/ParticleSystem.h"
#include "play/StartTheGame.h"

namespace {

constexpr float kFrame = HeadlessApp::kFrame;

const char* const kConfetti[7] = {"confettiPs1", "confettiPs2", "confettiPs3", "confettiPs4",
                                  "confettiPs5", "confettiPs6", "confettiPs7"};

}  // namespace

class WinPanelTest : public PanelFixture {
 protected:
  void SetUp() override {
    Load({{PrefKeys::kSound, 1}}, {{PrefKeys::kLanguage, "English"}});
    app.RunFor(0.3f);
    pc().CloseBetPnl();
    app.RunFor(0.3f);
  }

  int Shown() { return std::stoi(TextOf("winPnlGoldCountTxt")); }
  bool ConfettiPlaying(const char* name) { return app.Find(name)->GetComponent<ParticleSystem>()->isPlaying(); }
};

TEST_F(WinPanelTest, TheFigureCountsUpInTwoSecondsEasingOutOnceThePanelIsIn) {
  pc().winPnlGoldCountTxt->text = "0";
  pc().OpenWinPnl(1000);
  EXPECT_TRUE(pc().openPnl);
  app.RunFor(0.5f - 2.0f * kFrame);
  EXPECT_EQ(TextOf("winPnlGoldCountTxt"), "0") << "nothing is counted while the panel scales in";
  EXPECT_FALSE(ConfettiPlaying("confettiPs1")) << "no confetti before the panel is in";
  // The first figure other than 0 marks the start of the count, and the later times are measured
  // from here. An ease-out quadratic follows 1 - (1 - t)^2, so t = 0.5 gives 750 of 1000.
  app.RunUntil([this] { return TextOf("winPnlGoldCountTxt") != "0"; }, 0.2f);

  // Half-way through the count an ease-out curve stands at three quarters (linear: a half).
  app.RunFor(1.0f);
  EXPECT_GT(Shown(), 700) << "ease-out quadratic at half time";
  EXPECT_LT(Shown(), 800) << "ease-out quadratic at half time";
  // The curve is nearly flat by now, but the whole part still tells: 50 ms before the end it
  // stands at 999.375, shown as 999. This run stops four frames short of the end and the next goes
  // four past it.
  app.RunFor(1.0f - 4.0f * kFrame);
  EXPECT_LT(Shown(), 1000) << "the count is not done before 2 s";
  app.RunFor(8.0f * kFrame);
  EXPECT_EQ(TextOf("winPnlGoldCountTxt"), "1000") << "the count ends on the amount";
}

TEST_F(WinPanelTest, ConfettiAndItsSoundGoOffWhateverTheSoundSetting) {
  for (int sound : {1, 0}) {
    SCOPED_TRACE("sound " + std::to_string(sound));
    Preferences::SetInt(PrefKeys::kSound, sound);
    // The sound record keeps growing over both passes, so the new sound is counted relative to
    // what was there before.
    auto before = app.SoundsPlayedBy("audioConfetti").size();
    pc().OpenWinPnl(50);
    app.RunFor(0.6f);
    auto played = app.SoundsPlayedBy("audioConfetti");
    ASSERT_EQ(played.size(), before + 1) << "one confetti sound with sound " << sound;
    EXPECT_EQ(played.back().clip, "confetti");
    EXPECT_FLOAT_EQ(played.back().volume, 0.8f);
    for (const char* ps : kConfetti) EXPECT_TRUE(ConfettiPlaying(ps)) << ps << " with sound " << sound;
    pc().CloseWinPnl();
    app.RunFor(2.5f);
    // Stopped by hand so that the second pass can find them playing only because of its own
    // opening.
    for (const char* ps : kConfetti) app.Find(ps)->GetComponent<ParticleSystem>()->Stop();
  }
}

TEST_F(WinPanelTest, EveryOpeningCountsFromZeroAndLabelsTheDoubleControl) {
  pc().OpenWinPnl(5000);
  app.RunFor(3.0f);
  ASSERT_EQ(TextOf("winPnlGoldCountTxt"), "5000");
  EXPECT_EQ(TextOf("winPnlDoubleBtnTxt"), "Double");
  pc().CloseWinPnl();
  app.RunFor(0.3f);

  Preferences::SetString(PrefKeys::kLanguage, "Turkish");
  pc().OpenWinPnl(200);
  // No frame has run since the opening, so the label must be set within OpenWinPnl, from the
  // language stored at that moment.
  EXPECT_EQ(TextOf("winPnlDoubleBtnTxt"), "İkiye Katla");
  app.RunFor(0.5f);
  app.RunFor(0.1f);
  // About 0.1 s into the count, a start from 0 shows some 19 of 200, while a start from 5000 would
  // still show over 4500.
  EXPECT_LT(Shown(), 200) << "a second win counts up from 0, not down from the last figure";
  app.RunFor(2.0f);
  EXPECT_EQ(TextOf("winPnlGoldCountTxt"), "200");
}

TEST_F(WinPanelTest, TheFigureShowsTheWholePartOfTheCount) {
  pc().SetCnt(41.99f);
  EXPECT_EQ(TextOf("winPnlGoldCountTxt"), "41");
  EXPECT_FLOAT_EQ(pc().GetCnt(), 41.99f);
  // A negative fraction separates truncation from rounding down, which would show -1.
  pc().SetCnt(-0.5f);
  EXPECT_EQ(TextOf("winPnlGoldCountTxt"), "0") << "truncated toward zero";
}

// Closing after a pot win ends the human's hand; after a game award it only closes.
class WinPanelCloseTest : public TableFixture {};

TEST_F(WinPanelCloseTest, ClosingAfterAPotWinEndsTheHandAndEmptiesThePot) {
  StartGame(1000, 100);
  ASSERT_GT(game().putAmount, 0);
  // This flag makes closing settle the pot; the game-award test leaves it unset. Flag, pot and
  // hand state must change within one frame of the tap, while the result panel gets another half
  // second to scale in.
  panels().finish = true;
  panels().OpenWinPnl(game().putAmount);
  app.RunFor(0.6f);
  app.TapControl("closeWinPnlBtn");
  app.StepFrames(1);
  EXPECT_FALSE(panels().finish) << "the flag is used once";
  EXPECT_EQ(game().putAmount, 0) << "the pot is emptied";
  EXPECT_FALSE(game().gameState) << "the hand is over";
  app.RunFor(0.5f);
  EXPECT_EQ(app.Find("finishPnl")->transform.localScale.x, 1.0f) << "the result panel follows";
  EXPECT_EQ(app.Find("winPnl")->transform.localScale.x, 0.0f);
}

TEST_F(WinPanelCloseTest, ClosingAfterAGameAwardOnlyCloses) {
  StartGame(1000, 100);
  int pot = game().putAmount;
  panels().OpenWinPnl(400);
  app.RunFor(0.6f);
  app.TapControl("closeWinPnlBtn");
  app.RunFor(0.5f);
  EXPECT_EQ(game().putAmount, pot) << "the pot is left alone";
  EXPECT_TRUE(game().gameState) << "no hand ends";
  EXPECT_EQ(app.Find("finishPnl")->transform.localScale.x, 0.0f) << "no result panel";
  EXPECT_FALSE(panels().openPnl);
}
