#include <string>
#include <vector>

#include "PanelFixture.h"
#include "platform/storage/SqliteDatabase.h"
#include "play/GoldManager.h"
#include "play/StartTheGame.h"

class GoldRefundTest : public PanelFixture {
 protected:
  static GoldManager& gm() { return *GoldManager::goldManager; }
  std::string Notice() { return TextOf("notificationTxt"); }
  static int Gold() { return Preferences::GetInt(PrefKeys::kGoldCount); }
  static int Stake() { return Preferences::GetInt(PrefKeys::kReturnTheGold); }
};

TEST_F(GoldRefundTest, AnUnfinishedGamesStakeIsCreditedAtOnceAndAnnouncedTwoSecondsLater) {
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 200}}, {{PrefKeys::kLanguage, language}});
    EXPECT_EQ(Gold(), 1200) << "credited when the table is created";
    EXPECT_EQ(Stake(), 0) << "cleared in the same step";
    app.RunFor(1.95f);
    EXPECT_EQ(Notice(), "") << "no notice before 2 s";
    app.RunFor(0.1f);
    EXPECT_EQ(Gold(), 1200) << "credited once";
    EXPECT_EQ(Stake(), 0);
    const std::string named = std::string(language) == "Turkish" ? "sana 200 Gold iade" : "200 Gold has been returned";
    EXPECT_NE(Notice().find(named), std::string::npos) << "notice 19 names the amount paid: " << Notice();
    EXPECT_EQ(TextOf("goldTxt"), "1200");
    EXPECT_EQ(TextOf("goldCountTxt"), "1200");
    EXPECT_EQ(gm().GetCnt(), 1200.0f);
  }
}

// The table left again inside the 2 s (a quit and a new start) finds nothing left to give back.
TEST_F(GoldRefundTest, ATableReopenedWithinTheTwoSecondsDoesNotPayTheStakeAgain) {
  Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 200}});
  app.RunFor(1.0f);
  app.LoadScene(2);
  app.RunFor(3.0f);
  EXPECT_EQ(Gold(), 1200) << "paid once over two starts";
  EXPECT_EQ(Stake(), 0);
}

// A game started before the notice records its own stake; that stake is not refunded in the
// old one's place, and the old one is not lost.
TEST_F(GoldRefundTest, ANewGameStartedWithinTheTwoSecondsKeepsItsStake) {
  Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 200}, {PrefKeys::kBetAmount, 100}});
  app.RunFor(0.3f);  // the bet panel scales in
  app.TapControl("gameModeTG1Toggle2");
  app.StepFrames(2);
  app.TapControl("betPnlPlayBtn");
  app.StepFrames(1);
  ASSERT_EQ(StartTheGame::startTheGame->order, 1) << "the game started";
  EXPECT_EQ(Gold(), 1100) << "refund 200, then bet 100";
  EXPECT_EQ(Stake(), 100);
  app.RunFor(2.0f);
  EXPECT_EQ(Gold(), 1100) << "nothing more at 2 s";
  EXPECT_EQ(Stake(), 100) << "the running game's stake stays recorded";
  EXPECT_EQ(TextOf("goldTxt"), "1100") << "the notice's refresh shows the stored gold";
}

// The store refuses the write that clears the stake, after the credit went through: the two
// are one commit, so the credit goes too and the stake waits, recorded, for the next start.
TEST_F(GoldRefundTest, AStoreThatFailsAfterTheCreditPaysTheStakeOnceAtTheNextStart) {
  Preferences::SetInt(PrefKeys::kGoldCount, 1000);
  Preferences::SetInt(PrefKeys::kReturnTheGold, 200);
  SqliteDatabase store(app.DataDir() / "prefs.sqlite");
  store.Exec(
      "CREATE TRIGGER refuseTheClearing BEFORE UPDATE ON prefs WHEN NEW.key = 'returnTheGold' "
      "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
  Load();
  app.RunFor(2.5f);
  EXPECT_EQ(Gold(), 1000) << "the credit is undone with the failed clearing";
  EXPECT_EQ(Stake(), 200) << "the stake stays recorded";
  EXPECT_EQ(Notice(), "") << "nothing is announced";

  store.Exec("DROP TRIGGER refuseTheClearing");
  app.LoadScene(2);
  app.RunFor(2.5f);
  EXPECT_EQ(Gold(), 1200) << "paid once, at the start that could write";
  EXPECT_EQ(Stake(), 0);
  EXPECT_NE(Notice().find("200 Gold has been returned"), std::string::npos) << Notice();
}

TEST_F(GoldRefundTest, NoStakeRecordedNothingIsGivenBack) {
  Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 0}});
  app.RunFor(4.0f);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Notice(), "") << "no notice";
}

TEST_F(GoldRefundTest, TheLabelsShowTheWholePartAndCountToTheStoredGold) {
  Load({{PrefKeys::kGoldCount, 1000}});
  app.RunFor(1.5f);
  gm().SetCnt(1234.9f);
  EXPECT_EQ(TextOf("goldTxt"), "1234");
  EXPECT_EQ(TextOf("goldCountTxt"), "1234");
  EXPECT_EQ(gm().GetCnt(), 1234.9f);

  gm().SetCnt(1000.0f);
  gm().SetGold(400);
  EXPECT_EQ(Gold(), 1400);
  app.StepFrames(1);  // the count starts from the labels' value in the next frame
  app.RunFor(0.5f);
  float half = gm().GetCnt();
  EXPECT_NEAR(half, 1000.0f + 400.0f * 0.75f, 12.0f) << "ease-out-quadratic: three quarters at half time";
  app.RunFor(0.55f);
  EXPECT_EQ(gm().GetCnt(), 1400.0f);
  EXPECT_EQ(TextOf("goldTxt"), "1400");
  EXPECT_EQ(TextOf("goldCountTxt"), "1400");
}

// A wallet below 0 (a dealt hand charges it without a test) is counted toward zero: between -1
// and 0 the labels read "0", as they do between 0 and 1.
TEST_F(GoldRefundTest, ACountToANegativeWalletShowsTheWholePartTowardZero) {
  Load({{PrefKeys::kGoldCount, -1}});
  std::vector<std::string> shown;
  for (int frame = 0; frame < 50; ++frame) {  // the bet panel's 1 s count from 0 to the gold
    app.Step();
    if (gm().GetCnt() < 0.0f && gm().GetCnt() > -1.0f) shown.push_back(TextOf("goldTxt"));
  }
  ASSERT_FALSE(shown.empty());
  for (const std::string& label : shown) EXPECT_EQ(label, "0");
  app.RunFor(0.5f);
  EXPECT_EQ(TextOf("goldTxt"), "-1");
  EXPECT_EQ(TextOf("goldCountTxt"), "-1");
}
