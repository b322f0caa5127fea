#pragma once

// Every key of the stored preferences, defined once. The comment on each key gives the kind
// of value it holds: int, text, or date (text holding the culture's date and time).
// Keys of the seats 1 to 4 and of the seven gift days also come as arrays, index 0 first.
namespace PrefKeys {

// settings
inline constexpr const char* kSound = "sound";                    // int: 1 on, 0 off
inline constexpr const char* kLanguage = "Language";              // text: "Turkish" or "English"
inline constexpr const char* kGameSpeed = "gameSpeed";            // text: "Fast" or "Slow"
inline constexpr const char* kColorfulOk = "ColorfulOk";          // int: 1 on, 2 off
inline constexpr const char* kNumberOfStarts = "numberOfStarts";  // int: starting points, 1 to 99
inline constexpr const char* kGameMode = "gameMode";              // int: 1 Easy, 2 Normal, 3 Hard
inline constexpr const char* kBetAmount = "betAmount";            // int
inline constexpr const char* kBgColor = "bgColor";                // int: 1 to 10

// seat names (text) and avatars (int)
inline constexpr const char* kName = "Name";
inline constexpr const char* kP2Name = "P2Name";
inline constexpr const char* kP3Name = "P3Name";
inline constexpr const char* kP4Name = "P4Name";
inline constexpr const char* kPlayer1Avatar = "player1Avatar";
inline constexpr const char* kPlayer2Avatar = "player2Avatar";
inline constexpr const char* kPlayer3Avatar = "player3Avatar";
inline constexpr const char* kPlayer4Avatar = "player4Avatar";

// wallet and counters (int)
inline constexpr const char* kGoldCount = "goldCount";
inline constexpr const char* kReturnTheGold = "returnTheGold";
inline constexpr const char* kGameCount = "gameCount";
inline constexpr const char* kShowRatePanel = "showRatePanel";
inline constexpr const char* kShowSharePanel = "showSharePanel";
inline constexpr const char* kShowOtherPanel = "showOtherPanel";

// daily gold calendar: flags (int, 1 taken) and days (date)
inline constexpr const char* kGiveGoldDaily1 = "giveGoldDaily1";
inline constexpr const char* kGiveGoldDaily2 = "giveGoldDaily2";
inline constexpr const char* kGiveGoldDaily3 = "giveGoldDaily3";
inline constexpr const char* kGiveGoldDaily4 = "giveGoldDaily4";
inline constexpr const char* kGiveGoldDaily5 = "giveGoldDaily5";
inline constexpr const char* kGiveGoldDaily6 = "giveGoldDaily6";
inline constexpr const char* kGiveGoldDaily7 = "giveGoldDaily7";
inline constexpr const char* kGiveGoldDaily1Dtm = "giveGoldDaily1Dtm";
inline constexpr const char* kGiveGoldDaily2Dtm = "giveGoldDaily2Dtm";
inline constexpr const char* kGiveGoldDaily3Dtm = "giveGoldDaily3Dtm";
inline constexpr const char* kGiveGoldDaily4Dtm = "giveGoldDaily4Dtm";
inline constexpr const char* kGiveGoldDaily5Dtm = "giveGoldDaily5Dtm";
inline constexpr const char* kGiveGoldDaily6Dtm = "giveGoldDaily6Dtm";
inline constexpr const char* kGiveGoldDaily7Dtm = "giveGoldDaily7Dtm";

// points left in the running game (int)
inline constexpr const char* kPlayer1RemainingNumber = "player1RemainingNumber";
inline constexpr const char* kPlayer2RemainingNumber = "player2RemainingNumber";
inline constexpr const char* kPlayer3RemainingNumber = "player3RemainingNumber";
inline constexpr const char* kPlayer4RemainingNumber = "player4RemainingNumber";

// lifetime statistics (int); "Totol" is how the keys are spelt
inline constexpr const char* kPlayer1First = "player1First";
inline constexpr const char* kPlayer2First = "player2First";
inline constexpr const char* kPlayer3First = "player3First";
inline constexpr const char* kPlayer4First = "player4First";
inline constexpr const char* kPlayer1Second = "player1Second";
inline constexpr const char* kPlayer2Second = "player2Second";
inline constexpr const char* kPlayer3Second = "player3Second";
inline constexpr const char* kPlayer4Second = "player4Second";
inline constexpr const char* kPlayer1Third = "player1Third";
inline constexpr const char* kPlayer2Third = "player2Third";
inline constexpr const char* kPlayer3Third = "player3Third";
inline constexpr const char* kPlayer4Third = "player4Third";
inline constexpr const char* kPlayer1TotolScore = "player1TotolScore";
inline constexpr const char* kPlayer2TotolScore = "player2TotolScore";
inline constexpr const char* kPlayer3TotolScore = "player3TotolScore";
inline constexpr const char* kPlayer4TotolScore = "player4TotolScore";

// remote advertisement switches (int, 1 on)
inline constexpr const char* kBannerAd = "bannerAd";
inline constexpr const char* kInterstitialAd = "interstitialAd";
inline constexpr const char* kRewardedAd = "rewardedAd";

// start-up (text: whole seconds since 1970 on the local clock)
inline constexpr const char* kSetOpenTime = "SetOpenTime";

// by seat, 1 to 4
inline constexpr const char* kSeatName[4] = {kName, kP2Name, kP3Name, kP4Name};
inline constexpr const char* kPlayerAvatar[4] = {kPlayer1Avatar, kPlayer2Avatar, kPlayer3Avatar, kPlayer4Avatar};
inline constexpr const char* kPlayerRemainingNumber[4] = {kPlayer1RemainingNumber, kPlayer2RemainingNumber,
                                                          kPlayer3RemainingNumber, kPlayer4RemainingNumber};
inline constexpr const char* kPlayerFirst[4] = {kPlayer1First, kPlayer2First, kPlayer3First, kPlayer4First};
inline constexpr const char* kPlayerSecond[4] = {kPlayer1Second, kPlayer2Second, kPlayer3Second, kPlayer4Second};
inline constexpr const char* kPlayerThird[4] = {kPlayer1Third, kPlayer2Third, kPlayer3Third, kPlayer4Third};
inline constexpr const char* kPlayerTotolScore[4] = {kPlayer1TotolScore, kPlayer2TotolScore, kPlayer3TotolScore,
                                                     kPlayer4TotolScore};

// by gift day, 1 to 7
inline constexpr const char* kGiveGoldDaily[7] = {kGiveGoldDaily1, kGiveGoldDaily2, kGiveGoldDaily3, kGiveGoldDaily4,
                                                  kGiveGoldDaily5, kGiveGoldDaily6, kGiveGoldDaily7};
inline constexpr const char* kGiveGoldDailyDtm[7] = {kGiveGoldDaily1Dtm, kGiveGoldDaily2Dtm, kGiveGoldDaily3Dtm,
                                                     kGiveGoldDaily4Dtm, kGiveGoldDaily5Dtm, kGiveGoldDaily6Dtm,
                                                     kGiveGoldDaily7Dtm};

}  // namespace PrefKeys
