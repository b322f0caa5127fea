#include <string>

#include "PanelFixture.h"
#include "play/GoldManager.h"

class GoldRefundTest : public PanelFixture {
 protected:
  static GoldManager& gm() { return *GoldManager::goldManager; }
  std::string Notice() { return TextOf("notificationTxt"); }
};

TEST_F(GoldRefundTest, AnUnfinishedGamesStakeIsGivenBackTwoSecondsAfterTheTableOpens) {
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 200}}, {{PrefKeys::kLanguage, language}});
    app.RunFor(1.95f);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 1000) << "nothing before 2 s";
    EXPECT_EQ(Notice(), "");
    app.RunFor(0.1f);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 1200);
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kReturnTheGold), 0);
    EXPECT_EQ(Notice(), std::string(language) == "Turkish"
                            ? "Tamamlanmadan çıktığın oyundan sana 200 Gold iade edildi."
                            : "200 Gold has been returned to you from the game you left before it was completed.")
        << "the notice names the amount given back";
    EXPECT_EQ(TextOf("goldTxt"), "1200");
    EXPECT_EQ(TextOf("goldCountTxt"), "1200");
    EXPECT_EQ(gm().GetCnt(), 1200.0f);
  }
}

TEST_F(GoldRefundTest, NoStakeRecordedNothingIsGivenBack) {
  Load({{PrefKeys::kGoldCount, 1000}, {PrefKeys::kReturnTheGold, 0}});
  app.RunFor(4.0f);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 1000);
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
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 1400);
  app.StepFrames(1);  // the count starts from the labels' value in the next frame
  app.RunFor(0.5f);
  float half = gm().GetCnt();
  EXPECT_NEAR(half, 1000.0f + 400.0f * 0.75f, 12.0f) << "ease-out-quadratic: three quarters at half time";
  app.RunFor(0.55f);
  EXPECT_EQ(gm().GetCnt(), 1400.0f);
  EXPECT_EQ(TextOf("goldTxt"), "1400");
  EXPECT_EQ(TextOf("goldCountTxt"), "1400");
}
