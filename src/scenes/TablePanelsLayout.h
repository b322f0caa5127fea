#pragma once
#include "platform/core/Vector3.h"

// Canvas layout of the table's panels, the chooser and the notice banner (canvas units,
// 1920 x 1080, origin at the centre, y up).
namespace TablePanelsLayout {
inline constexpr Vector2 kBetPnlSize{1100.0f, 820.0f};
inline constexpr Vector2 kBetTitle1{-280.0f, 300.0f};
inline constexpr Vector2 kBetTitle2{250.0f, 300.0f};
inline constexpr Vector2 kTitleSize{460.0f, 70.0f};
inline constexpr float kModeColumnX = -280.0f;
inline constexpr float kStakeColumnX = 250.0f;
// Rows of the mode and stake toggles; the highlight of a stake sits on its row.
inline constexpr float kRowY[3] = {85.0f, -5.0f, -95.0f};
inline constexpr Vector2 kToggleSize{300.0f, 76.0f};
inline constexpr Vector2 kToggleMarkSize{56.0f, 56.0f};
inline constexpr float kToggleMarkX = -110.0f;
inline constexpr Vector2 kHighlightSize{340.0f, 86.0f};
inline constexpr Vector2 kStakeGroupSize{360.0f, 300.0f};
inline constexpr Vector2 kBetGold{0.0f, -230.0f};
inline constexpr Vector2 kBetPlayBtn{0.0f, -330.0f};
inline constexpr Vector2 kButtonSize{300.0f, 90.0f};

inline constexpr Vector2 kGoldTxt{-760.0f, 500.0f};
inline constexpr Vector2 kGoldTxtSize{260.0f, 60.0f};
inline constexpr Vector2 kOkeyGoldBtn{-580.0f, 500.0f};  // right of the gold label
inline constexpr Vector2 kOkeyGoldBtnSize{64.0f, 64.0f};

inline constexpr Vector2 kSettingsPnlSize{1600.0f, 900.0f};
inline constexpr Vector2 kDialogSize{1100.0f, 560.0f};
inline constexpr Vector2 kWinPnlSize{1300.0f, 800.0f};
inline constexpr Vector2 kDailyPnlSize{1600.0f, 800.0f};
inline constexpr Vector2 kFullScreen{1920.0f, 1080.0f};
inline constexpr Vector2 kMessage{0.0f, 110.0f};
inline constexpr Vector2 kMessage2{0.0f, 10.0f};
inline constexpr Vector2 kMessageSize{1000.0f, 90.0f};
inline constexpr Vector2 kLeftButton{-230.0f, -180.0f};
inline constexpr Vector2 kRightButton{230.0f, -180.0f};
inline constexpr Vector2 kMiddleButton{0.0f, -180.0f};
inline constexpr Vector2 kCloseButtonSize{80.0f, 80.0f};
inline constexpr float kCloseInset = 60.0f;  // from the panel's top right corner

inline constexpr float kAppButtonX0 = -450.0f;  // six app buttons in a row, 180 apart
inline constexpr float kAppButtonStep = 180.0f;
inline constexpr Vector2 kAppButtonSize{160.0f, 160.0f};
inline constexpr float kDayButtonX0 = -660.0f;  // seven gift days in a row, 220 apart
inline constexpr float kDayButtonStep = 220.0f;
inline constexpr Vector2 kDayButtonSize{200.0f, 300.0f};
inline constexpr Vector2 kExtraGoldBg{0.0f, 290.0f};
inline constexpr Vector2 kExtraGoldBgSize{500.0f, 90.0f};

// Hidden above the top edge; shown at (0, 300) by the notice component itself.
inline constexpr Vector2 kNoticeHidden{0.0f, 700.0f};
inline constexpr Vector2 kNoticeSize{1100.0f, 120.0f};
}  // namespace TablePanelsLayout

// Names of the panels' controls that other steps bind to their own handlers.
namespace TablePanelsNames {
inline constexpr const char* kBetPlayBtn = "betPnlPlayBtn";                       // the bet panel's play control
inline constexpr const char* kBetPlayBtnTxt = "betPnlPlayBtnTxt";                 // and its label
inline constexpr const char* kReDistributionBtn = "reDistributionBtn";            // pile-empty panel: continue
inline constexpr const char* kReDistributionAgainBtn = "reDistributionAgainBtn";  // pile-empty panel: deal again
inline constexpr const char* kWinPnlDoubleBtn = "winPnlDoubleBtn";                // the win panel's double control
inline constexpr const char* kPausePnlPlayBtn = "pausePnlPlayBtn";                // low memory: try again
inline constexpr const char* kRewardedBtn1 = "rewardedBtn1";
inline constexpr const char* kRewardedBtn2 = "rewardedBtn2";
inline constexpr const char* kOkeyGoldBtn = "okeyGoldBtn";  // the daily gift on the table
inline constexpr const char* kExtraGoldBg = "extraGoldBg";  // the seven-day bonus banner
}  // namespace TablePanelsNames
