#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "StartupFixture.h"
#include "platform/storage/SqliteDatabase.h"
#include "play/FinishTheGame.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"

namespace {

// The key table of the stored preferences, spelt out here as text so that a key misspelt in
// the one header every test also reads through still shows: its kind in the store, and whether
// the first run writes a default for it.
struct Key {
  const char* kind;  // "int" or "string" (text and dates)
  bool hasDefault;
};

const std::map<std::string, Key> kKeyTable = {
    {"sound", {"int", true}},
    {"Language", {"string", false}},
    {"gameSpeed", {"string", true}},
    {"ColorfulOk", {"int", true}},
    {"numberOfStarts", {"int", true}},
    {"gameMode", {"int", true}},
    {"betAmount", {"int", true}},
    {"bgColor", {"int", true}},
    {"Name", {"string", true}},
    {"P2Name", {"string", true}},
    {"P3Name", {"string", true}},
    {"P4Name", {"string", true}},
    {"player1Avatar", {"int", true}},
    {"player2Avatar", {"int", true}},
    {"player3Avatar", {"int", true}},
    {"player4Avatar", {"int", true}},
    {"goldCount", {"int", true}},
    {"returnTheGold", {"int", true}},
    {"gameCount", {"int", true}},
    {"showRatePanel", {"int", true}},
    {"showSharePanel", {"int", true}},
    {"showOtherPanel", {"int", true}},
    {"giveGoldDaily1", {"int", true}},
    {"giveGoldDaily2", {"int", true}},
    {"giveGoldDaily3", {"int", true}},
    {"giveGoldDaily4", {"int", true}},
    {"giveGoldDaily5", {"int", true}},
    {"giveGoldDaily6", {"int", true}},
    {"giveGoldDaily7", {"int", true}},
    {"giveGoldDaily1Dtm", {"string", true}},
    {"giveGoldDaily2Dtm", {"string", true}},
    {"giveGoldDaily3Dtm", {"string", true}},
    {"giveGoldDaily4Dtm", {"string", true}},
    {"giveGoldDaily5Dtm", {"string", true}},
    {"giveGoldDaily6Dtm", {"string", true}},
    {"giveGoldDaily7Dtm", {"string", true}},
    {"player1RemainingNumber", {"int", false}},
    {"player2RemainingNumber", {"int", false}},
    {"player3RemainingNumber", {"int", false}},
    {"player4RemainingNumber", {"int", false}},
    {"player1First", {"int", false}},
    {"player2First", {"int", false}},
    {"player3First", {"int", false}},
    {"player4First", {"int", false}},
    {"player1Second", {"int", false}},
    {"player2Second", {"int", false}},
    {"player3Second", {"int", false}},
    {"player4Second", {"int", false}},
    {"player1Third", {"int", false}},
    {"player2Third", {"int", false}},
    {"player3Third", {"int", false}},
    {"player4Third", {"int", false}},
    {"player1TotolScore", {"int", false}},
    {"player2TotolScore", {"int", false}},
    {"player3TotolScore", {"int", false}},
    {"player4TotolScore", {"int", false}},
    {"bannerAd", {"int", false}},
    {"interstitialAd", {"int", false}},
    {"rewardedAd", {"int", false}},
    {"SetOpenTime", {"string", false}},
};

// Every row of the preferences store, by key, with the kind it was written as.
std::map<std::string, std::string> StoredRows(const std::filesystem::path& dataDir) {
  SqliteDatabase db(dataDir / "prefs.sqlite");
  auto rows = db.Prepare("SELECT key, kind FROM prefs");
  std::map<std::string, std::string> stored;
  while (rows.Step()) stored[rows.ColumnText(0)] = rows.ColumnText(1);
  return stored;
}

using StoredKeyNames = StartupFixture;

// The keys a single run does not store (the places of the other seats) are spelt right too.
TEST(StoredKeyNamesTable, EveryKeyTheGameNamesIsInTheTable) {
  using namespace PrefKeys;
  std::vector<const char*> named = {kSound,          kLanguage,      kGameSpeed,      kColorfulOk,     kNumberOfStarts,
                                    kGameMode,       kBetAmount,     kBgColor,        kGoldCount,      kReturnTheGold,
                                    kGameCount,      kShowRatePanel, kShowSharePanel, kShowOtherPanel, kBannerAd,
                                    kInterstitialAd, kRewardedAd,    kSetOpenTime};
  for (const auto* byIndex :
       {kSeatName, kPlayerAvatar, kPlayerRemainingNumber, kPlayerFirst, kPlayerSecond, kPlayerThird, kPlayerTotolScore})
    named.insert(named.end(), byIndex, byIndex + 4);
  named.insert(named.end(), std::begin(kGiveGoldDaily), std::end(kGiveGoldDaily));
  named.insert(named.end(), std::begin(kGiveGoldDailyDtm), std::end(kGiveGoldDailyDtm));
  std::set<std::string> distinct;
  for (const char* key : named) {
    EXPECT_TRUE(kKeyTable.count(key)) << "\"" << key << "\" is not in the key table";
    distinct.insert(key);
  }
  EXPECT_EQ(distinct.size(), kKeyTable.size()) << "every key of the table is named once";
}

// A first run, online, from the start-up checks through a whole game: every key the game
// stores is one of the table's, spelt and kinded as there, and every default is written.
TEST_F(StoredKeyNames, AGameStoresOnlyTheKeysOfTheTableAsTheyAreSpelt) {
  SetNodes("checkAds", {{"bannerAd", std::int64_t{0}}});
  app.LoadScene(0);
  ASSERT_TRUE(RunSettled(
      app, [&] { return app.ActiveSceneIndex() == 2; }, 5.0f));
  RunForSettled(app, 0.5f);  // the bet panel scales in
  app.TapControl("betPnlPlayBtn");
  ASSERT_EQ(StartTheGame::startTheGame->order, 1) << "the game started";

  // Seat 4 finishes the hand; seat 2 runs out of points, which ends the game with seat 1 first,
  // seat 4 second and seat 3 third, whether the finish costs 2 points or 4.
  const int points[] = {9, 2, 5, 5};
  for (int seat = 0; seat < 4; ++seat) Preferences::SetInt(PrefKeys::kPlayerRemainingNumber[seat], points[seat]);
  StoneManager& sm = *StoneManager::stoneManager;
  Ref<GameObject> finishing;
  for (const auto& stone : sm.stones)
    if (!finishing && stone->tag != "Ok") finishing = stone;
  FinishTheGame::finishTheGame->FinishPlayer(finishing, 4);
  RunForSettled(app, 0.5f);

  const auto stored = StoredRows(app.DataDir());
  for (const auto& [key, kind] : stored) {
    auto row = kKeyTable.find(key);
    if (row == kKeyTable.end()) {
      ADD_FAILURE() << "stored key \"" << key << "\" is not in the key table";
      continue;
    }
    EXPECT_EQ(kind, row->second.kind) << key;
  }
  int defaults = 0;
  for (const auto& [key, k] : kKeyTable) {
    defaults += k.hasDefault ? 1 : 0;
    EXPECT_TRUE(!k.hasDefault || stored.count(key)) << "first-run default of \"" << key << "\" not stored";
  }
  EXPECT_EQ(kKeyTable.size(), 60u) << "the table's keys";
  EXPECT_EQ(defaults, 35) << "the table's keys with a default";
  const std::set<std::string> played = {"Language",
                                        "SetOpenTime",
                                        "bannerAd",
                                        "interstitialAd",
                                        "rewardedAd",
                                        "player1RemainingNumber",
                                        "player4RemainingNumber",
                                        "player1First",
                                        "player4Second",
                                        "player3Third",
                                        "player1TotolScore",
                                        "player4TotolScore",
                                        "player3TotolScore"};
  for (const auto& key : played) EXPECT_TRUE(stored.count(key)) << "\"" << key << "\" not stored by the game";
  EXPECT_EQ(Preferences::GetInt("bannerAd", -1), 0) << "the remote switch";
  EXPECT_EQ(Preferences::GetInt("gameCount", -1), 1);
}

}  // namespace
