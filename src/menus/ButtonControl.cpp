/*
 * Answers the menu's buttons: settings tabs, avatar pickers, the how-to-play pager, new game and
 * deal again, sharing, store links and the daily gold gift. Handlers usually play the click and
 * then pass the work to singletons such as PanelControl and StartTheGame, inside CatchAll. New
 * game and deal again run in two stages: play stops and the loading panel opens at once, then a
 * coroutine finishes after a wait, guarded by a pending flag. The pager keeps its state in cnt,
 * click and slide; the gift's tweens read and write cntFloat and cntFloat1.
 */
#include "menus/ButtonControl.h"

#include <cmath>
#include <string>
#include <vector>

#include "menus/GameSound.h"
#include "menus/Language.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "menus/SettingsControl.h"
#include "menus/SoundControl.h"
#include "platform/core/Application.h"
#include "platform/core/NumberText.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"
#include "platform/world/SpriteRenderer.h"
#include "play/GoldManager.h"
#include "play/StartTheGame.h"
#include "play/WholePart.h"
#include "services/AdmobManager.h"
#include "services/CatchAll.h"
#include "services/SystemMonitorManager.h"

namespace {

constexpr int kPages = 7;
constexpr float kSlideFrom = 800.0f;
constexpr float kSlideSeconds = 0.3f;
// Seconds between stopping play and starting over: the short wait is for order 1, the human's
// turn, the long one for any other seat.
constexpr float kHumanTurnWait = 0.5f;
constexpr float kComputerTurnWait = 3.0f;
constexpr int kGiftDays = 7;
constexpr int kDayGift = 1000;
constexpr int kSevenDayBonus = 7000;
constexpr float kGiftCountSeconds = 2.0f;
// Just longer than kGiftCountSeconds, so the day's count has ended before the bonus count starts.
// Both run on cntFloat1, and overlapping tweens would overwrite each other's value.
constexpr float kBonusWait = 2.1f;

const Color kTabDark{34.0f / 255.0f, 34.0f / 255.0f, 34.0f / 255.0f, 1.0f};
const Color kTabLit{3.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};

// The number a picture's name begins with, up to its first "_".
int AvatarNumber(const Ref<GameObject>& picker) {
  const std::string& name = picker->GetComponent<SpriteRenderer>()->sprite->name;
  // A sprite named "3_x" gives 3; without "_" the whole name is parsed. The pickers use the number
  // as an index into spLst, so each sprite's name must begin with its own position there.
  return NumberText::ParseInt32(name.substr(0, name.find('_')));
}

}  // namespace

void ButtonControl::Awake() {
  RegisterSingleton(buttonControl);
  CatchAll([&] {
    checkInternet = CheckInternet();
    click = false;
    // The rest centres are taken before any slide, because SlideIn moves the pages: a centre read
    // in the middle of a slide would become a wrong target. Page 1 is stored at index 0.
    for (int page = 1; page <= kPages; ++page)
      pageRest[static_cast<std::size_t>(page - 1)] = HowToPlayPage(page)->uiRect->center;
  });
}

void ButtonControl::PlayClick() {
  PlayIfSoundOn(buttonAS, volume);
}

// The arguments are indices into spBtnLst. For the chosen tab callers pass 3 for settings or 4 for
// the others; for a tab not chosen, 0 for settings or 1 for the others. So 0, 1, 1, 1 shows none
// of the four as chosen.
void ButtonControl::SetTabPictures(int settings, int names, int rules, int howPlay) {
  settingsBtn->GetComponent<Image>()->sprite = spBtnLst[settings];
  namesBtn->GetComponent<Image>()->sprite = spBtnLst[names];
  rulesBtn->GetComponent<Image>()->sprite = spBtnLst[rules];
  howPlayBtn->GetComponent<Image>()->sprite = spBtnLst[howPlay];
}

// Leaves only the given page active among the five; a Ref that is not in the list would hide them
// all.
void ButtonControl::ShowPage(Ref<GameObject> page) {
  for (const auto& p : {settingsPnl1, namesPnl, rulesPnl, howToPlayPnl, statisticsPnl}) p->SetActive(p == page);
}

// tabs

void ButtonControl::settingsBtnClick() {
  CatchAll([&] {
    PlayClick();
    // The page is prepared before it is shown. If this call throws, the rest of the body is
    // skipped, so the pictures and the visible page stay as they were. The other tab handlers
    // follow the same order.
    SettingsControl::settingsControl->ShowSettings();
    SetTabPictures(3, 1, 1, 1);
    ShowPage(settingsPnl1);
  });
}

void ButtonControl::namesBtnClick() {
  CatchAll([&] {
    PlayClick();
    SettingsControl::settingsControl->ShowNames();
    SetTabPictures(0, 4, 1, 1);
    ShowPage(namesPnl);
  });
}

void ButtonControl::rulesBtnClick() {
  CatchAll([&] {
    PlayClick();
    SettingsControl::settingsControl->ShowRules();
    SetTabPictures(0, 1, 4, 1);
    ShowPage(rulesPnl);
  });
}

void ButtonControl::howPlayBtnClick() {
  CatchAll([&] {
    PlayClick();
    SettingsControl::settingsControl->ShowHowToPlay();
    SetTabPictures(0, 1, 1, 4);
    ShowPage(howToPlayPnl);
  });
}

void ButtonControl::statisticsBtnClick() {
  CatchAll([&] {
    PlayClick();
    SettingsControl::settingsControl->ShowStatistics();
    // This tab is marked by colours instead of SetTabPictures: the other four turn dark with white
    // text, and its own button is lit with dark text.
    for (const auto& b : {settingsBtn, namesBtn, rulesBtn, howPlayBtn}) b->GetComponent<Image>()->color = kTabDark;
    for (const auto& t : {settingsBtnTxt, namesBtnTxt, rulesBtnTxt, howPlayBtnTxt}) t->color = Color::White();
    statisticsBtn->GetComponent<Image>()->color = kTabLit;
    statisticsBtnTxt->color = kTabDark;
    ShowPage(statisticsPnl);
  });
}

void ButtonControl::settingsBtn1Click() {
  CatchAll([&] {
    SetTabPictures(3, 1, 1, 1);
    // Plays the click as well, which is why this handler has no PlayClick of its own.
    settingsBtnClick();
    PanelControl::panelControl->OpenSettingsPnl();
  });
}

// avatar pickers

void ButtonControl::ShowAvatar(Ref<GameObject> picker, int j) {
  // spLst and animLst are parallel: index j must mean the same avatar in both, so a picture added
  // to one needs its controller at the same place in the other.
  picker->GetComponent<SpriteRenderer>()->sprite = spLst[j];
  picker->GetComponent<Animator>()->SetController(animLst[j]);
}

void ButtonControl::NextAvatar(Ref<GameObject> picker) {
  CatchAll([&] {
    PlayClick();
    int i = AvatarNumber(picker);
    int j = i + 1;
    // Wraps past the end: with 8 pictures, index 7 leads to 8, which is greater than 7, so 0 is
    // shown.
    if (i + 1 > spLst.Count() - 1) j = 0;
    ShowAvatar(picker, j);
  });
}

void ButtonControl::PreviousAvatar(Ref<GameObject> picker) {
  CatchAll([&] {
    PlayClick();
    int i = AvatarNumber(picker);
    int j = i - 1;
    // A number beyond the list falls back to 0. Going back from picture 0 gives -1, which the next
    // line turns into 0, so the first picture stays.
    if (i - 1 > spLst.Count() - 1) j = 0;
    if (j < 0) j = 0;
    ShowAvatar(picker, j);
  });
}

void ButtonControl::nextBtn1Click() { NextAvatar(avatar1); }
void ButtonControl::previousBtn1Click() { PreviousAvatar(avatar1); }
void ButtonControl::nextBtn2Click() { NextAvatar(avatar2); }
void ButtonControl::previousBtn2Click() { PreviousAvatar(avatar2); }
void ButtonControl::nextBtn3Click() { NextAvatar(avatar3); }
void ButtonControl::previousBtn3Click() { PreviousAvatar(avatar3); }
void ButtonControl::nextBtn4Click() { NextAvatar(avatar4); }
void ButtonControl::previousBtn4Click() { PreviousAvatar(avatar4); }

// how-to-play pager

Ref<GameObject> ButtonControl::HowToPlayPage(int page) const {
  // Pages are numbered from 1 to kPages and the number is not checked here, so callers must keep
  // to that range.
  const Ref<GameObject> pages[kPages] = {howToPlayPnl1, howToPlayPnl2, howToPlayPnl3, howToPlayPnl4,
                                         howToPlayPnl5, howToPlayPnl6, howToPlayPnl7};
  return pages[page - 1];
}

void ButtonControl::ShowHowToPlayPage(int page) {
  for (int p = 1; p <= kPages; ++p) HowToPlayPage(p)->SetActive(p == page);
}

void ButtonControl::SlideIn(int page) {
  auto target = HowToPlayPage(page);
  Vector2 rest = pageRest[static_cast<std::size_t>(page - 1)];
  x = rest.x;
  // The page jumps 800 units to the right of its rest place and slides back in 0.3 s: with a rest
  // x of 100 it starts at 900. When the slide completes it clears click, which lets the pager take
  // the next press.
  target->uiRect->center = {x + kSlideFrom, rest.y};
  slide = Tweens::MoveUI(target, {x, rest.y}, kSlideSeconds).OnComplete([this] { click = false; });
}

void ButtonControl::nextBtnClick() {
  CatchAll([&] {
    PlayClick();
    // A press during a slide is ignored. Testing click alone could lock the pager if a slide ended
    // without its completion callback; IsPlaying lifts the lock in that case.
    if (click && slide.IsPlaying()) return;
    click = true;
    int c = cnt;
    cnt = c + 1;
    int page = 1;
    // The page on show is cnt + 1, before and after each press. From cnt 0 this gives page 2 and
    // cnt 1, and from cnt 5 page 7 and cnt 6; at cnt 6 the other branch wraps to page 1 and cnt 0.
    if (c >= 0 && c <= 5) {
      page = c + 2;
    } else {
      cnt = 0;
    }
    ShowHowToPlayPage(page);
    SlideIn(page);
  });
}

void ButtonControl::previousBtnClick() {
  CatchAll([&] {
    PlayClick();
    if (click && slide.IsPlaying()) return;
    click = true;
    int c = cnt;
    cnt = c - 1;
    int page = 1;
    // Keeps the same rule, page = cnt + 1: from cnt 6, page 7, it goes to page 6 and cnt 5. From
    // cnt 1 or 0 the other branch shows page 1 with cnt 0, so going back stops at the first page.
    if (c >= 2 && c <= 7) {
      page = c;
    } else {
      cnt = 0;
    }
    ShowHowToPlayPage(page);
    SlideIn(page);
  });
}

// game flow

bool ButtonControl::MenuMayAct() const {
  // Guards the two menu buttons, startNewGameBtnClick and ReDistributionAgainBtnClick, which act
  // only while a hand is in play and no panel is open.
  return StartTheGame::startTheGame->HandInPlay() && !PanelControl::panelControl->openPnl;
}

void ButtonControl::startNewGameBtnClick() {
  CatchAll([&] {
    PlayClick();
    // Over a panel the press only clicks: a pot or an award on show must not be paid again.
    if (!MenuMayAct()) return;
    startNewGameBtnClick1();
  });
}

// Does not ask MenuMayAct, so it also works with a panel open or no hand in play; newGamePending
// still stops a repeated press.
void ButtonControl::newAGameBtnClick() {
  CatchAll([&] {
    PlayClick();
    startNewGameBtnClick1();
  });
}

void ButtonControl::startNewGameBtnClick1() {
  CatchAll([&] {
    // Without this, a second press during the wait would start a second coroutine and open the
    // start panel twice.
    if (newGamePending) return;
    auto& game = *StartTheGame::startTheGame;
    game.StopPlay();
    PanelControl::panelControl->OpenLoadingPnl();
    newGamePending = true;
    StartCoroutine(StartNewGameEnumerator(game.order == 1 ? kHumanTurnWait : kComputerTurnWait));
    game.SetFreeButtonClick();
  });
}

Coroutine ButtonControl::StartNewGameEnumerator(float f) {
  co_await WaitSeconds(f);
  // Cleared ahead of the work and outside CatchAll, so the button answers again even if closing or
  // opening a panel fails.
  newGamePending = false;
  CatchAll([] {
    PanelControl::panelControl->CloseLoadingPnl();
    StartTheGame::startTheGame->OpenStartPnl();
  });
}

void ButtonControl::ReDistributionAgainBtnClick() {
  CatchAll([&] {
    PlayClick();
    if (!MenuMayAct()) return;
    DealAgain();
  });
}

void ButtonControl::dealAgainBtnClick() {
  CatchAll([&] {
    PlayClick();
    DealAgain();
  });
}

void ButtonControl::DealAgain() {
  // The same test stands in ReDistributionAgainBtnClick1, but here it also keeps
  // SetFreeButtonClick from running again on a repeated press.
  if (reDistributionAgainPending) return;
  ReDistributionAgainBtnClick1();
  StartTheGame::startTheGame->SetFreeButtonClick();
}

void ButtonControl::ReDistributionAgainBtnClick1() {
  CatchAll([&] {
    if (reDistributionAgainPending) return;
    auto& game = *StartTheGame::startTheGame;
    // Play is stopped before the wait, not after it, and the loading panel covers the table until
    // the coroutine deals.
    game.StopPlay();
    PanelControl::panelControl->OpenLoadingPnl();
    reDistributionAgainPending = true;
    StartCoroutine(ReDistributionAgainEnumerator(game.order == 1 ? kHumanTurnWait : kComputerTurnWait));
  });
}

Coroutine ButtonControl::ReDistributionAgainEnumerator(float f) {
  co_await WaitSeconds(f);
  // Released before the deal, so a deal that throws does not leave the button blocked.
  reDistributionAgainPending = false;
  CatchAll([] {
    // The deal kills every running tween: a close started before it would leave the panel up.
    StartTheGame::startTheGame->ReDistributionAgain();
    PanelControl::panelControl->CloseLoadingPnl();
  });
}

// others

void ButtonControl::soundBtnClick() {
  CatchAll([&] {
    PlayClick();
    SoundControl::soundControl->SetSound();
  });
}

void ButtonControl::playBtnClick() {
  CatchAll([&] {
    PlayClick();
    // Nothing here starts the game itself: what follows the press is decided by CheckIt.
    SystemMonitorManager::systemMonitorManager->CheckIt();
  });
}

void ButtonControl::otherOurGamesBtnClick() {
  CatchAll([&] {
    PlayClick();
    PanelControl::panelControl->OpenOtherOurGamesPnl();
  });
}

void ButtonControl::rewardedBtnClick() {
  CatchAll([&] {
    if (checkInternet.CheckIt())
      AdmobManager::admobManager->UserChoseToWatchAd();
    else
      PanelControl::panelControl->adsPnlTxt1->text = StoredLanguageIsTurkish() ? "İnternet yok!" : "No Internet!";
  });
}

// suggestions

void ButtonControl::RateTheGameBtnClick() {
  CatchAll([&] {
    PlayClick();
    PanelControl::panelControl->CloseGiveUsRatePnl();
    StartCoroutine(ShareAndroidText(Services::Current().GetSettings().Get(Settings::kAppWebLink)));
  });
}

// The link is taken by value because the coroutine suspends before using it; a reference to the
// caller's temporary string would dangle by then.
Coroutine ButtonControl::ShareAndroidText(std::string lnk) {
  co_await EndOfFrame();
  // Sharing is a courtesy: whatever the device makes of it, the game goes on without a word.
  try {
    AndroidBridge& bridge = Services::Current().GetAndroidBridge();
    AndroidObject intentClass = bridge.FindClass("android.content.Intent");
    AndroidObject intentObject = bridge.NewObject("android.content.Intent", {});
    // Builds a plain-text ACTION_SEND intent piece by piece over the bridge, with the link as
    // EXTRA_TEXT, and hands it to the running activity at the end. If any call throws, the
    // remaining ones are skipped and startActivity is not reached.
    bridge.Call(intentObject, "setAction", {bridge.GetStatic(intentClass, "ACTION_SEND")});
    bridge.Call(intentObject, "setType", {std::string("text/plain")});
    bridge.Call(intentObject, "putExtra", {bridge.GetStatic(intentClass, "EXTRA_TITLE"), std::string("TITLE")});
    bridge.Call(intentObject, "putExtra", {bridge.GetStatic(intentClass, "EXTRA_TEXT"), lnk});
    AndroidObject currentActivity = bridge.RunningActivity(bridge.PlayerClass());
    AndroidObject initialIntents =
        bridge.NewObject("java.util.ArrayList", {std::vector<std::string>{"com.facebook.katana"}});
    bridge.Call(intentObject, "putParcelableArrayListExtra",
                {bridge.GetStatic(intentClass, "EXTRA_INITIAL_INTENTS"), initialIntents});
    bridge.Call(currentActivity, "startActivity", {intentObject});
  } catch (...) {
  }
}

void ButtonControl::LaterRateTheGameBtnClick() {
  CatchAll([&] {
    PlayClick();
    PanelControl::panelControl->CloseGiveUsRatePnl();
  });
}

void ButtonControl::CloseGiveUsRatePnlBtnClick() {
  CatchAll([&] {
    PlayClick();
    PanelControl::panelControl->CloseGiveUsRatePnl();
  });
}

void ButtonControl::StarBtnClick(int i) {
  CatchAll([&] {
    PlayClick();
    if (i < 1 || i > 5) return;
    // The first i stars get spStar1 and the rest spStar2: i = 3 sets indices 0 to 2 and then 3 to
    // 4. A number outside 1 to 5 has already returned with only the click played.
    for (int k = 0; k < 5; ++k) starImgLst[k]->sprite = k < i ? spStar1 : spStar2;
  });
}

// The index selects the link in the settings, so the numbers passed by the handlers below must
// agree with the order used there.
void ButtonControl::OpenStoreLink(int app) {
  CatchAll([&] {
    PlayClick();
    Application::OpenURL(Services::Current().GetSettings().OtherAppStoreLink(app));
  });
}

void ButtonControl::OtherOurGamesPnlUlvanoBtnClick() { OpenStoreLink(0); }
void ButtonControl::OtherOurGamesPnlPelloraBtnClick() { OpenStoreLink(1); }
void ButtonControl::OtherOurGamesPnlQuenzoBtnClick() { OpenStoreLink(2); }
void ButtonControl::OtherOurGamesPnlRaviskBtnClick() { OpenStoreLink(3); }
void ButtonControl::OtherOurGamesPnlSorvaneBtnClick() { OpenStoreLink(4); }
void ButtonControl::OtherOurGamesPnlTiberlyBtnClick() { OpenStoreLink(5); }

void ButtonControl::CloseOurGamesPnlBtnClick() {
  CatchAll([&] {
    PlayClick();
    PanelControl::panelControl->CloseOtherOurGamesPnl();
  });
}

void ButtonControl::PrivacyPolicyClick() {
  Application::OpenURL(Services::Current().GetSettings().Get(Settings::kPrivacyUrl));
  SetTabPictures(0, 1, 1, 1);
}

void ButtonControl::TermsClick() {
  Application::OpenURL(Services::Current().GetSettings().Get(Settings::kTermsUrl));
  SetTabPictures(0, 1, 1, 1);
}

// ---- daily gold gift

void ButtonControl::OkeyGoldBtnClick() {
  CatchAll([this] {
    PlayClick();
    PanelControl::panelControl->OpenGiveGoldDailyPnlPnl();
  });
}

void ButtonControl::GiveGoldDailyBtnClick(int p) {
  CatchAll([this, p] {
    PlayClick();
    // Only the seven days pay.
    if (p < 1 || p > kGiftDays) return;
    // Holds the old total, from which the count starts, so it must be read before the gift is
    // stored. GoldCountCounter1 takes its target from the stored value, so it must run after: 5000
    // stored counts from 5000 to 6000.
    cntFloat1 = static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount));
    Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + kDayGift);
    GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
    GoldCountCounter1();

    // Days run from 1 to 7 and their keys from 0 to 6; 1 marks the day as claimed.
    Preferences::SetInt(PrefKeys::kGiveGoldDaily[p - 1], 1);
    PanelControl::panelControl->DayButton(p)->GetComponent<Button>()->interactable = false;
    cntFloat = static_cast<float>(kDayGift);
    WriteText(p);
    // SetCnt writes to the label of day p1, so both this and cntFloat must be set before
    // GoldCountCounter starts the tween.
    p1 = p;
    GoldCountCounter();

    // Day 7's own claim is already stored above, so isAllDone can count it. With an earlier day
    // still unclaimed, no bonus is paid.
    if (p == kGiftDays && isAllDone()) {
      // Stored with the claim, so a quit during the wait cannot lose it; only its showing waits.
      const int goldBefore = Preferences::GetInt(PrefKeys::kGoldCount);
      Preferences::SetInt(PrefKeys::kGoldCount, goldBefore + kSevenDayBonus);
      StartCoroutine(enumerator(goldBefore));
    }
  });
}

Coroutine ButtonControl::enumerator(int goldBefore) {
  co_await WaitSeconds(kBonusWait);
  CatchAll([this, goldBefore] {
    // Picks up where the first count ended and runs to the stored total: with 12000 before the
    // bonus, from 12000 to 19000. The target is read now, so other changes to the stored gold
    // during the wait are included.
    cntFloat1 = static_cast<float>(goldBefore);
    GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
    GoldCountCounter1();
    Tweens::Scale(extraGoldBg, {1.0f, 1.0f, 1.0f}, 0.2f);
  });
}

void ButtonControl::WriteText(int p) {
  CatchAll([p] {
    if (p < 1 || p > kGiftDays) return;
    PanelControl::panelControl->DayLabel(p)->text = StoredLanguageIsTurkish() ? "ALINDI" : "TAKEN";
  });
}

bool ButtonControl::isAllDone() {
  for (int k = 1; k <= kGiftDays; ++k)
    if (Preferences::GetInt(PrefKeys::kGiveGoldDaily[k - 1]) == 0) return false;
  return true;
}

void ButtonControl::GoldCountCounter() {
  CatchAll([this] {
    // Runs the day's amount down to 0. The tween takes its start through GetCnt, so the caller
    // must have filled cntFloat first.
    Tweens::Value([this] { return GetCnt(); }, [this](float v) { SetCnt(v); }, 0.0f, kGiftCountSeconds)
        .SetEase(Ease::OutQuad);
  });
}

float ButtonControl::GetCnt() { return cntFloat; }

void ButtonControl::SetCnt(float x) {
  CatchAll([this, x] {
    // Stored as well as shown, so GetCnt agrees with the label at each step of the tween.
    cntFloat = x;
    PanelControl::panelControl->DayAmount(p1)->text = WholePart(x);
  });
}

void ButtonControl::GoldCountCounter1() {
  CatchAll([this] {
    // The target is fixed when the count starts; gold stored later needs another call to be shown.
    auto gold = static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount));
    Tweens::Value([this] { return GetCnt1(); }, [this](float v) { SetCnt1(v); }, gold, kGiftCountSeconds)
        .SetEase(Ease::OutQuad);
  });
}

float ButtonControl::GetCnt1() { return cntFloat1; }

void ButtonControl::SetCnt1(float x) {
  CatchAll([this, x] {
    cntFloat1 = x;
    PanelControl::panelControl->giveGoldDailyPnlGoldCountTxt->text = WholePart(x);
  });
}
