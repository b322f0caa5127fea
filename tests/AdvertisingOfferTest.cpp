/*
 * Drives the watch-an-ad button and the banner removal on the table scene and checks what is left
 * afterwards: label texts, stored gold and panel scale. The watching tests press through
 * AdmobManager and then run simulated time to either side of the 3 s wait. Marker values written
 * beforehand into labels and counters show whether the code under test touched them.
 */
#include "StartupFixture.h"
#include "menus/PanelControl.h"
#include "platform/services/Advertising.h"
#include "play/GoldManager.h"
#include "services/AdmobManager.h"

namespace {

class AdvertisingOffer : public StartupFixture {
 protected:
  void LoadTable(const std::string& language, int gold) {
    SetDeviceLanguage(language);
    Preferences::SetString(PrefKeys::kLanguage, language);
    Preferences::SetInt(PrefKeys::kGoldCount, gold);
    app.LoadScene(2);
    app.RunFor(1.5f);
    GoldManager::goldManager->goldTxt->text = "shown";
    GoldManager::goldManager->goldCountTxt->text = "shown";
  }
  static PanelControl& pc() { return *PanelControl::panelControl; }
  float LoadingScale() { return pc().loadingPnl->transform.localScale.x; }
};

TEST_F(AdvertisingOffer, EveryTableCreationStartsTheServiceOnce) {
  app.LoadScene(2);
  app.Step();
  const std::vector<std::string> once = {"SetEventsOnMainThread(true)", "Initialize"};
  EXPECT_EQ(app.AdvertisingCalls(), once);
  EXPECT_EQ(AdmobManager::admobManager->btn, 0);
  app.LoadScene(2);
  app.Step();
  // The second load initializes again, so the count is 2: one per table creation, not one per app.
  EXPECT_EQ(services().GetAdvertising().InitializeCount(), 2);
  EXPECT_TRUE(services().GetAdvertising().Requests().empty()) << "nothing is ever loaded";
}

TEST_F(AdvertisingOffer, WatchingFindsNoAdvertisementAndTopsUpTurkishGold) {
  struct Case {
    const char* language;
    int gold;
    int goldAfter;
    const char* labelsAfter;
    const char* text;
  };
  const Case cases[] = {
      {"Turkish", 30, 50, "50", "Şuanda Reklam bulunamadı!"},
      {"Turkish", 49, 50, "50", "Şuanda Reklam bulunamadı!"},
      {"Turkish", 50, 50, "shown", "Şuanda Reklam bulunamadı!"},
      {"Turkish", 120, 120, "shown", "Şuanda Reklam bulunamadı!"},
      {"English", 30, 30, "shown", "No Ads found at this time!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " with " + std::to_string(c.gold));
    // A new app per row keeps a wait or a label of one case out of the next.
    HeadlessApp fresh(Options());
    auto& s = fresh.engine().GetServices();
    s.GetDeviceFacts().SetSystemLanguage(c.language);
    Preferences::SetString(PrefKeys::kLanguage, c.language);
    Preferences::SetInt(PrefKeys::kGoldCount, c.gold);
    fresh.LoadScene(2);
    fresh.RunFor(1.5f);  // past the gold labels' count-up
    auto& gold = *GoldManager::goldManager;
    // Marker text: a label that still reads "shown" at the end was not rewritten.
    gold.goldTxt->text = "shown";
    gold.goldCountTxt->text = "shown";
    pc().adsPnlTxt->text = "offer";
    pc().adsPnlTxt1->text = "offer";
    // An arbitrary non-zero value, so that a reset or a reward would show at the end.
    AdmobManager::admobManager->btn = 5;

    AdmobManager::admobManager->UserChoseToWatchAd();
    // 2.9 s is just inside the wait; the further 0.15 s below reaches 3.05 s, just past it.
    fresh.RunFor(2.9f);
    EXPECT_FLOAT_EQ(pc().loadingPnl->transform.localScale.x, 1.0f) << "the loading panel for 3 s";
    EXPECT_EQ(pc().adsPnlTxt->text, "offer");
    fresh.RunFor(0.15f);
    // Turkish gold below 50 is raised to 50, not increased by 50: 30 and 49 both end at 50, while
    // 120 stays and its labels keep the marker.
    EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), c.goldAfter);
    EXPECT_EQ(gold.goldTxt->text, c.labelsAfter);
    EXPECT_EQ(gold.goldCountTxt->text, c.labelsAfter);
    EXPECT_EQ(pc().adsPnlTxt->text, c.text);
    EXPECT_EQ(pc().adsPnlTxt1->text, c.text);
    fresh.RunFor(0.3f);
    EXPECT_FLOAT_EQ(pc().loadingPnl->transform.localScale.x, 0.0f) << "closed after the wait";
    EXPECT_EQ(AdmobManager::admobManager->btn, 5) << "no reward is paid";
  }
}

TEST_F(AdvertisingOffer, TwoPressesRunTwoWaits) {
  LoadTable("Turkish", 10);
  AdmobManager::admobManager->UserChoseToWatchAd();
  app.RunFor(1.0f);
  AdmobManager::admobManager->UserChoseToWatchAd();
  // Now 3.1 s after the first press but 2.1 s after the second, so one wait has ended.
  app.RunFor(2.1f);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 50) << "the first wait is over";
  // Gold is lowered again so that the second wait, over 4 s after the first press, has something
  // to top up.
  Preferences::SetInt(PrefKeys::kGoldCount, 20);
  app.RunFor(1.0f);
  EXPECT_EQ(Preferences::GetInt(PrefKeys::kGoldCount), 50) << "the second wait tops up again";
}

TEST_F(AdvertisingOffer, TheBannerRemovalTakesSeatThreeToItsHeight) {
  LoadTable("English", 100);
  auto p3 = AdmobManager::admobManager->p3Pos;
  // Distinct x and z values show that the move changes y alone, from 9 to 7.
  p3->transform.position = {1.5f, 9.0f, -2.0f};
  AdmobManager::admobManager->RemoveBanner();
  app.RunFor(0.35f);
  EXPECT_FLOAT_EQ(p3->transform.position.x, 1.5f);
  EXPECT_FLOAT_EQ(p3->transform.position.y, 7.0f);
  EXPECT_FLOAT_EQ(p3->transform.position.z, -2.0f);
}

}  // namespace
