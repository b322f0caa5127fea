/*
 * Opens and closes the game's panels, fills in their texts, and keeps the stake chooser and the
 * seven-day gift in step with the stored preferences. Opening lists the panel through Shown and
 * then grows it with ScaleIn; closing drops it through Hidden and then shrinks it with ScaleOut.
 * Both scale steps end by working out which panel is on top and passing that to the canvas, so the
 * list must change before the scaling starts. The chooser and gift code reach their numbered
 * fields through lookup tables, and the chooser's handlers write straight to Preferences.
 */
#include "menus/PanelControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "menus/GameSound.h"
#include "menus/InstalledApps.h"
#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Time.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/world/ParticleSystem.h"
#include "play/DragAndDrop.h"
#include "play/FinishTheGame.h"
#include "play/StartTheGame.h"
#include "play/WholePart.h"
#include "services/CatchAll.h"

namespace {

// Stakes by mode (rows 1 to 3) and column, and the highlight's y for each column.
constexpr std::array<std::array<int, 3>, 3> kStakes{{{50, 100, 250}, {500, 1000, 2500}, {5000, 10000, 25000}}};
constexpr std::array<float, 3> kHighlightY{85.0f, -5.0f, -95.0f};
constexpr float kClickVolume = 0.8f;
constexpr float kConfettiVolume = 0.8f;
constexpr float kCountDuration = 2.0f;

DeviceFacts& Device() { return Services::Current().GetDeviceFacts(); }

// Takes the language stored at the moment of the call, so a panel filled while it opens follows
// the latest setting.
const char* Tr(const char* turkish, const char* english) { return StoredLanguageIsTurkish() ? turkish : english; }

// Entry `number` of a field table numbered from `first`; `what` names the lookup in the error.
template <class Table>
auto Entry(const Table& table, int number, int first, const char* what) {
  // Gift day 7 in a table numbered from 1 gives index 6; day 8 gives index 7, past the seven
  // entries, and throws "no gift day 8". The entry is returned as a copy, which is cheap because
  // the tables hold member pointers or short rows of them.
  const int index = number - first;
  if (index < 0 || index >= static_cast<int>(table.size()))
    throw ArgumentOutOfRangeException(what + std::to_string(number));
  return table[static_cast<std::size_t>(index)];
}

// Returns a pointer to the object's own optional, not to a copy, so ShowHighlight changes the real
// rectangle through it. A missing rectangle throws here, during Awake, instead of at the first
// highlight.
Ref<std::optional<UIRect>> RectOf(Ref<GameObject> o) {
  if (!o->uiRect) throw InvalidOperationException(o->name + " has no layout rectangle");
  return &o->uiRect;
}

}  // namespace

void PanelControl::Awake() {
  RegisterSingleton(panelControl);
  openPnl = false;
  // While this is false, ModeClick and StakeClick return at once; OpenBetPnl raises it when its
  // scale-in completes.
  first = false;
  CatchAll([this] {
    choseBg1Rt = RectOf(choseBg1);
    choseBg2Rt = RectOf(choseBg2);
    choseBg3Rt = RectOf(choseBg3);
  });
}

// ---- open and close convention

bool PanelControl::IsShowing(GameObject* pnl) const {
  // Being listed is not enough: a panel with a zero scale on some axis counts only while a tween
  // runs on it, which covers the first moment of an opening. A panel dropped by Hidden stops
  // counting at once, even though it is still shrinking on screen.
  if (std::find(openedPnls.begin(), openedPnls.end(), pnl) == openedPnls.end()) return false;
  Vector3 s = pnl->transform.localScale;
  bool scaled = s.x != 0.0f && s.y != 0.0f && s.z != 0.0f;
  return scaled || Tweens::IsTweening(pnl);
}

void PanelControl::Shown(Ref<GameObject> pnl) {
  // Set directly and not through AnyShowing, because the panel can still be at scale 0 with no
  // tween running and would not be counted yet.
  openPnl = true;
  // Removing before appending keeps one entry per panel and moves a reopened one to the end, where
  // Topmost looks first. With A and B listed, Shown(A) leaves B, A.
  std::erase(openedPnls, pnl.Get());
  openedPnls.push_back(pnl.Get());
}

void PanelControl::Hidden(Ref<GameObject> pnl) {
  std::erase(openedPnls, pnl.Get());
  // One panel leaving in front of another (the loading panel over the offer) must not let
  // touches through to the table behind the one that stays.
  openPnl = AnyShowing();
}

bool PanelControl::AnyShowing() const { return Topmost() != nullptr; }

// Returns the running tween so that a caller can chain work to its end, as the pause, win and
// stake panels do. The panel must have gone through Shown first, or Topmost will not find it.
Tween PanelControl::ScaleIn(Ref<GameObject> pnl, float duration) {
  Tweens::Kill(pnl);
  // The panel opened last is drawn over the others, but never over the pause panel.
  pnl->SetAsLastSibling();
  if (pnl != pausePnl && IsShowing(pausePnl.Get())) pausePnl->SetAsLastSibling();
  Tween tween = Tweens::Scale(pnl, {1.0f, 1.0f, 1.0f}, duration);
  // Must follow the start of the tween: a panel at scale 0 counts as showing only once it is
  // tweening, so an earlier call would pick whatever lies behind it.
  HoldTouches();
  return tween;
}

Tween PanelControl::ScaleOut(Ref<GameObject> pnl, float duration) {
  // A close while the panel still scales in must leave it hidden; the pause panel's end
  // would freeze the table again behind it.
  Tweens::Kill(pnl);
  Tween tween = Tweens::Scale(pnl, {0.0f, 0.0f, 0.0f}, duration);
  // The closing panel has already left the list, so the panel behind it becomes the top one while
  // this one is still shrinking.
  HoldTouches();
  return tween;
}

// The pause panel wins wherever it stands in the list. Otherwise the list is read from its end,
// newest first, passing over entries that do not show; null means that no panel is up.
GameObject* PanelControl::Topmost() const {
  if (IsShowing(pausePnl.Get())) return pausePnl.Get();
  for (auto it = openedPnls.rbegin(); it != openedPnls.rend(); ++it)
    if (IsShowing(*it)) return *it;
  return nullptr;
}

void PanelControl::HoldTouches() {
  GameObject* top = Topmost();
  // Low memory stops everything, the menu row included.
  Canvas::HoldTouches(*gameObject->OwnerScene(), top, top == pausePnl.Get());
}

// ---- panels of the hand flow

void PanelControl::OpenSettingsPnl() {
  CatchAll([this] {
    Shown(settingsPnl);
    ScaleIn(settingsPnl, 0.2f);
  });
}

void PanelControl::CloseSettingsPnl() {
  CatchAll([this] {
    Hidden(settingsPnl);
    ScaleOut(settingsPnl, 0.2f);
  });
}

void PanelControl::OpenFinisPnl(int p, Ref<GameObject> go) {
  CatchAll([this, p, go] {
    Shown(finishPnl);
    ScaleIn(finishPnl, 0.2f);
    // Written last, so the panel is already listed and growing while the result is filled in; an
    // exception thrown here would not undo the opening.
    FinishTheGame::finishTheGame->WriteResult(p, go);
  });
}

void PanelControl::CloseFinisPnl() {
  CatchAll([this] {
    Hidden(finishPnl);
    ScaleOut(finishPnl, 0.2f);
  });
}

void PanelControl::OpenContinueOrNewGamePnl(int o) {
  CatchAll([this, o] {
    // The value is only kept here; the panel itself opens the same way for every order.
    newOrder = o;
    Shown(continueOrNewGamePnl);
    ScaleIn(continueOrNewGamePnl, 0.2f);
  });
}

void PanelControl::CloseContinueOrNewGamePnl() {
  CatchAll([this] {
    Hidden(continueOrNewGamePnl);
    ScaleOut(continueOrNewGamePnl, 0.2f);
  });
}

void PanelControl::OpenContinueOrCancelPnl() {
  CatchAll([this] {
    continueOrCancelTxt->text = Tr("Çifte gidersen taşlar açılacak ve sadece çifte bitebileceksin!",
                                   "If you go in double, the gems will open and you can only finish in double!");
    cancelBtnTxt->text = Tr("Vazgeç", "Cancel");
    continueBtnTxt->text = Tr("Devam et", "Continue");
    Shown(continueOrCancelPnl);
    ScaleIn(continueOrCancelPnl, 0.2f);
  });
}

void PanelControl::CloseContinueOrCancelPnl() {
  CatchAll([this] {
    Hidden(continueOrCancelPnl);
    ScaleOut(continueOrCancelPnl, 0.2f);
  });
}

void PanelControl::ContinueBtnClick() {
  CatchAll([this] {
    // The panel leaves first, so openPnl no longer counts it when GoToTwin runs.
    CloseContinueOrCancelPnl();
    DragAndDrop::dragAndDrop->goTwin = true;
    DragAndDrop::dragAndDrop->GoToTwin(true, 1);
  });
}

void PanelControl::OpenPausePnl() {
  CatchAll([this] {
    Shown(pausePnl);
    ScaleIn(pausePnl, 0.3f).OnComplete([this] { StopTime(); });
  });
}

void PanelControl::StopTime() {
  // The panel is fully up before everything freezes, itself included.
  CatchAll([] { Time::SetTimeScale(0.0f); });
}

void PanelControl::ClosePausePnl() {
  CatchAll([this] {
    Hidden(pausePnl);
    ScaleOut(pausePnl, 0.1f);
  });
}

void PanelControl::OpenPausePnl1() {
  CatchAll([this] {
    Shown(pausePnl1);
    closePausePnl1BtnTxt->text = Tr("Anladım", "I understand");
    ScaleIn(pausePnl1, 0.3f);
  });
}

void PanelControl::ClosePausePnl1() {
  CatchAll([this] {
    Hidden(pausePnl1);
    ScaleOut(pausePnl1, 0.1f);
  });
}

void PanelControl::OpenLoadingPnl() {
  CatchAll([this] {
    Shown(loadingPnl);
    ScaleIn(loadingPnl, 0.2f);
  });
}

void PanelControl::CloseLoadingPnl() {
  CatchAll([this] {
    Hidden(loadingPnl);
    ScaleOut(loadingPnl, 0.2f);
  });
}

// The only offer there is: to double the win (p 2).
void PanelControl::OpenAdsPnl2(int /*p*/) {
  CatchAll([this] {
    Shown(adsPnl1);
    adsPnlTxt2->text = "";
    rewardedBtn1Txt->text = Tr("İzle", "Wacht");
    rewardedBtn2Txt->text = Tr("İzle", "Wacht");
    adsPnlTxt1->text = Tr("Kazandıklarını ikiye katlamak için bir reklam izle.", "Watch an ad to double your earnings");
    ScaleIn(adsPnl1, 0.2f);
  });
}

void PanelControl::CloseAdsPnl1() {
  CatchAll([this] {
    Hidden(adsPnl1);
    ScaleOut(adsPnl1, 0.2f);
  });
}

void PanelControl::OpenWinPnl(int p) {
  CatchAll([this, p] {
    Shown(winPnl);
    winPnlDoubleBtnTxt->text = Tr("İkiye Katla", "Double");
    // The counting tween takes its start from GetCnt, so without this reset a second win would
    // count on from the previous total.
    cntFloat = 0.0f;
    // Confetti and counting wait for the half-second scale-in, so they start on a fully grown
    // panel.
    ScaleIn(winPnl, 0.5f).OnComplete([this, p] { GoldCountCounter(p, true); });
  });
}

void PanelControl::CloseWinPnl() {
  CatchAll([this] {
    Hidden(winPnl);
    ScaleOut(winPnl, 0.2f);
    if (finish) {
      // Lowered before Finish is called, so a further close, even one made from inside Finish,
      // does not end the hand twice.
      finish = false;
      DragAndDrop::dragAndDrop->Finish();
      StartTheGame::startTheGame->putAmount = 0;
    }
  });
}

// b decides only whether there is a celebration; the count runs either way, from the current
// cntFloat to p. OutQuad starts fast and slows down: from 0 to 200 over two seconds, the value
// stands at 150 after one second.
void PanelControl::GoldCountCounter(int p, bool b) {
  CatchAll([this, p, b] {
    if (b) {
      for (auto ps : {confettiPs1, confettiPs2, confettiPs3, confettiPs4, confettiPs5, confettiPs6, confettiPs7})
        ps->Play();
      // A celebration, not a click: it plays whatever the sound setting says.
      audioConfetti->PlayOneShot(audioConfetti->clip, kConfettiVolume);
    }
    Tweens::Value([this] { return GetCnt(); }, [this](float v) { SetCnt(v); }, static_cast<float>(p), kCountDuration)
        .SetEase(Ease::OutQuad);
  });
}

float PanelControl::GetCnt() { return cntFloat; }

void PanelControl::SetCnt(float x) {
  CatchAll([this, x] {
    // The exact value is kept for GetCnt, while the label receives only what WholePart makes of
    // it.
    cntFloat = x;
    winPnlGoldCountTxt->text = WholePart(x);
  });
}

namespace {

// The fields of one gift day: its button, title, amount and claim label.
struct GiftDay {
  // These are pointers to members, not to objects: they can be fixed at compile time and yield a
  // field only when applied to a PanelControl, as DayButton and its neighbours do.
  Ref<GameObject> PanelControl::*button;
  Ref<Text> PanelControl::*title;
  Ref<Text> PanelControl::*amount;
  Ref<Text> PanelControl::*label;
};

// Looks up day k, from 1 to 7; other numbers throw in Entry. Row order is day order, and within a
// row title, amount and label share one type, so swapping two of them would still compile and put
// text in the wrong place.
GiftDay Day(int k) {
  using P = PanelControl;
  static constexpr std::array<GiftDay, 7> kDays{{
      {&P::giveGoldDailyPnlBtn1, &P::giveGoldDailyPnlTitleTxt1, &P::giveGoldDailyPnlCounttTxt1,
       &P::giveGoldDailyPnlBtn1Txt},
      {&P::giveGoldDailyPnlBtn2, &P::giveGoldDailyPnlTitleTxt2, &P::giveGoldDailyPnlCounttTxt2,
       &P::giveGoldDailyPnlBtn2Txt},
      {&P::giveGoldDailyPnlBtn3, &P::giveGoldDailyPnlTitleTxt3, &P::giveGoldDailyPnlCounttTxt3,
       &P::giveGoldDailyPnlBtn3Txt},
      {&P::giveGoldDailyPnlBtn4, &P::giveGoldDailyPnlTitleTxt4, &P::giveGoldDailyPnlCounttTxt4,
       &P::giveGoldDailyPnlBtn4Txt},
      {&P::giveGoldDailyPnlBtn5, &P::giveGoldDailyPnlTitleTxt5, &P::giveGoldDailyPnlCounttTxt5,
       &P::giveGoldDailyPnlBtn5Txt},
      {&P::giveGoldDailyPnlBtn6, &P::giveGoldDailyPnlTitleTxt6, &P::giveGoldDailyPnlCounttTxt6,
       &P::giveGoldDailyPnlBtn6Txt},
      {&P::giveGoldDailyPnlBtn7, &P::giveGoldDailyPnlTitleTxt7, &P::giveGoldDailyPnlCounttTxt7,
       &P::giveGoldDailyPnlBtn7Txt},
  }};
  return Entry(kDays, k, 1, "no gift day ");
}

}  // namespace

Ref<GameObject> PanelControl::DayButton(int k) const { return this->*Day(k).button; }
Ref<Text> PanelControl::DayTitle(int k) const { return this->*Day(k).title; }
Ref<Text> PanelControl::DayAmount(int k) const { return this->*Day(k).amount; }
Ref<Text> PanelControl::DayLabel(int k) const { return this->*Day(k).label; }

// Works in passes whose order matters: restart the cycle if it has run out, decide from the dates
// and flags which buttons react, then write the labels from the flags. A restart must come first
// because the later passes read back what it stores.
void PanelControl::OpenGiveGoldDailyPnlPnl() {
  CatchAll([this] {
    giveGoldDailyPnlGoldCountTxt->text = std::to_string(Preferences::GetInt(PrefKeys::kGoldCount));

    DeviceFacts& device = Device();
    dt1 = device.Now();
    // Day 7 carries the latest date of a cycle, so its date alone tells whether the cycle has run
    // out.
    auto day7 = device.TryParseDateTime(Preferences::GetString(PrefKeys::kGiveGoldDaily7Dtm));
    // A date that no longer reads (the culture changed) counts as expired: a fresh cycle
    // rather than a panel that fails on every opening.
    bool unreadable = !day7;
    // One unreadable date among days 1 to 6 is enough for a restart; otherwise that day's button
    // would stay off, since the enabling loop skips dates that do not parse.
    for (int k = 1; k <= 6; ++k)
      if (!device.TryParseDateTime(Preferences::GetString(PrefKeys::kGiveGoldDailyDtm[k - 1]))) unreadable = true;
    if (day7) dt2 = *day7;
    // If day 7 did not parse, unreadable is already true and the comparison is not evaluated, so a
    // dt2 left from an earlier opening has no say.
    if (unreadable || dt2 < dt1) {
      for (int k = 1; k <= 7; ++k) {
        Preferences::SetInt(PrefKeys::kGiveGoldDaily[k - 1], 0);
        // A cycle started on the 10th at 12:00:00 stamps day 1 with 11:59:59 on the 10th, day 2
        // with 12:00:00 on the 11th and day 7 with 12:00:00 on the 16th. An opening after that
        // last moment starts a new cycle.
        LocalDateTime moment = k == 1 ? dt1.AddSeconds(-1) : dt1.AddDays(k - 1);
        Preferences::SetString(PrefKeys::kGiveGoldDailyDtm[k - 1], device.FormatDateTime(moment));
      }
    }

    // Every button goes off first, because the loop below touches only the days whose date matches
    // today.
    for (int k = 1; k <= 7; ++k) DayButton(k)->GetComponent<Button>()->interactable = false;

    dt1 = device.Now();
    for (int k = 1; k <= 7; ++k) {
      auto stored = device.TryParseDateTime(Preferences::GetString(PrefKeys::kGiveGoldDailyDtm[k - 1]));
      if (!stored) continue;
      dt2 = *stored;
      // Only the day of the month is compared, as the calendar has always done.
      if (dt2.day == dt1.day)
        DayButton(k)->GetComponent<Button>()->interactable = Preferences::GetInt(PrefKeys::kGiveGoldDaily[k - 1]) == 0;
    }

    Shown(giveGoldDailyPnl);

    const bool turkish = StoredLanguageIsTurkish();
    for (int k = 1; k <= 7; ++k) {
      DayTitle(k)->text = std::to_string(k) + (turkish ? ". GÜN" : ". DAY");
      // The texts follow the taken flag alone, not the date: a day still to come shows 1000 and
      // the take label although its button is off.
      if (Preferences::GetInt(PrefKeys::kGiveGoldDaily[k - 1]) != 0) {
        DayLabel(k)->text = turkish ? "ALINDI" : "TAKEN";
        DayAmount(k)->text = "0";
      } else {
        DayAmount(k)->text = "1000";
        DayLabel(k)->text = turkish ? "AL" : "TAKE";
      }
    }

    ScaleIn(giveGoldDailyPnl, 0.2f);
  });
}

void PanelControl::CloseGiveGoldDailyPnlPnl() {
  CatchAll([this] {
    Hidden(giveGoldDailyPnl);
    ScaleOut(giveGoldDailyPnl, 0.2f);
  });
}

void PanelControl::OpenGiveUsRatePnl() {
  CatchAll([this] {
    Shown(giveUsRatePnl);
    giveUsRatePnlTxt->text =
        Tr("Oyunu paylaş arkadaşların ilk senden duysun!", "Share the game, let your friends hear from you first!");
    giveUsRatePnlBtnTxt->text = Tr("Paylaş", "Share");
    ScaleIn(giveUsRatePnl, 0.2f);
  });
}

void PanelControl::CloseGiveUsRatePnl() {
  CatchAll([this] {
    Hidden(giveUsRatePnl);
    ScaleOut(giveUsRatePnl, 0.2f);
  });
}

// The position in this table is the app number that InstalledApps::Find reports and that AppLabel
// uses, so all of them must keep the same order.
Ref<GameObject> PanelControl::AppButton(int i) const {
  static constexpr std::array kApps{&PanelControl::ulvano,  &PanelControl::pellora, &PanelControl::quenzo,
                                    &PanelControl::ravisk,  &PanelControl::sorvane, &PanelControl::tiberly};
  return this->*Entry(kApps, i, 0, "no other app ");
}

Ref<Text> PanelControl::AppLabel(int i) const {
  static constexpr std::array kApps{&PanelControl::ulvanoBtnTxt, &PanelControl::pelloraBtnTxt,
                                    &PanelControl::quenzoBtnTxt, &PanelControl::RaviskBtnTxt,
                                    &PanelControl::SorvaneBtnTxt, &PanelControl::TiberlyBtnTxt};
  return this->*Entry(kApps, i, 0, "no other app ");
}

void PanelControl::OpenOtherOurGamesPnl() {
  CatchAll([this] {
    Shown(otherOurGamesPnl);
    otherOurGamesPnlTxt->text = Tr("Diğer oyunlarımızı denedinizmi?", "Have you tried our other games?");
    // Settings::kOtherAppCount must not exceed the six entries of AppLabel's table, or Entry
    // throws and the rest of the opening is skipped.
    for (int i = 0; i < Settings::kOtherAppCount; ++i) AppLabel(i)->text = Tr("Google play'e git", "Go to Google play");
    suggestionLaterTxt->text = Tr("Daha Sonra", "Later");
    suggestionNeverTxt->text = Tr("Tekrar sorma", "Never ask");
    // Must come after the loop above, which would otherwise write the store label over the
    // installed one.
    IsPackageInstalled();
    ScaleIn(otherOurGamesPnl, 0.2f);
  });
}

void PanelControl::IsPackageInstalled() {
  CatchAll([this] {
    // The search relies on Android classes, so on other platforms the labels and buttons stay as
    // they are.
    if (!Application::RunsOnAndroid()) return;
    InstalledApps::Find([this](int i) {
      AppButton(i)->GetComponent<Button>()->interactable = false;
      AppLabel(i)->text = Tr("Yüklü", "Loaded");
    });
  });
}

void PanelControl::CloseOtherOurGamesPnl() {
  CatchAll([this] {
    Hidden(otherOurGamesPnl);
    ScaleOut(otherOurGamesPnl, 0.2f);
  });
}

// ---- the stake and mode chooser

Ref<GameObject> PanelControl::StakeGroup(int m) const {
  static constexpr std::array kGroups{&PanelControl::betPnl1, &PanelControl::betPnl2, &PanelControl::betPnl3};
  return this->*Entry(kGroups, m, 1, "no stake group for mode ");
}

Ref<GameObject> PanelControl::Highlight(int m) const {
  static constexpr std::array kHighlights{&PanelControl::choseBg1, &PanelControl::choseBg2, &PanelControl::choseBg3};
  return this->*Entry(kHighlights, m, 1, "no highlight for mode ");
}

Ref<std::optional<UIRect>> PanelControl::HighlightRt(int m) const {
  static constexpr std::array kRects{&PanelControl::choseBg1Rt, &PanelControl::choseBg2Rt, &PanelControl::choseBg3Rt};
  return this->*Entry(kRects, m, 1, "no highlight for mode ");
}

Ref<Toggle> PanelControl::ModeToggle(int m) const {
  static constexpr std::array kModes{&PanelControl::gameModeTGToggle1, &PanelControl::gameModeTGToggle2,
                                     &PanelControl::gameModeTGToggle3};
  return this->*Entry(kModes, m, 1, "no mode toggle ");
}

// Picks the row by mode and then the toggle by column, both counted from 1. The inner Entry
// returns the row as a temporary, which lives until the whole expression ends and so outlasts the
// outer lookup.
Ref<Toggle> PanelControl::StakeToggle(int m, int k) const {
  using Row = std::array<Ref<Toggle> PanelControl::*, 3>;
  static constexpr std::array kStakeToggles{
      Row{&PanelControl::gameModeTG1Toggle1, &PanelControl::gameModeTG1Toggle2, &PanelControl::gameModeTG1Toggle3},
      Row{&PanelControl::gameModeTG2Toggle1, &PanelControl::gameModeTG2Toggle2, &PanelControl::gameModeTG2Toggle3},
      Row{&PanelControl::gameModeTG3Toggle1, &PanelControl::gameModeTG3Toggle2, &PanelControl::gameModeTG3Toggle3}};
  return this->*Entry(Entry(kStakeToggles, m, 1, "no stake toggle row "), k, 1, "no stake toggle ");
}

// k must be 1 to 3, since the y table is indexed without Entry's check. Column 2, for example,
// centres the highlight at y -5.
void PanelControl::ShowHighlight(int m, int k) {
  Highlight(m)->SetActive(true);
  HighlightRt(m)->value().center = {0.0f, kHighlightY[static_cast<std::size_t>(k - 1)]};
}

// Rebuilds the chooser from the stored mode and stake: everything is hidden and switched off, then
// one group, one stake and one highlight are turned on. Clearing first removes what an earlier
// opening or mode change left behind.
void PanelControl::OpenBetPnl() {
  CatchAll([this] {
    Shown(betPnl);

    for (int m = 1; m <= 3; ++m) {
      Highlight(m)->SetActive(false);
      StakeGroup(m)->SetActive(false);
    }
    // The preset is silent: opening a panel plays no click, and a mode chosen meanwhile in the
    // settings must not be written over by the toggles' last state.
    for (int m = 1; m <= 3; ++m)
      for (int k = 1; k <= 3; ++k) StakeToggle(m, k)->SetIsOnWithoutNotify(false);

    int stored = Preferences::GetInt(PrefKeys::kGameMode);
    // A stored value other than 2 or 3 becomes mode 1, which keeps the table lookups below in
    // range.
    int m = (stored == 2 || stored == 3) ? stored : 1;
    StakeGroup(m)->SetActive(true);
    ModeToggle(m)->PresetOn();
    const auto& stakes = kStakes[static_cast<std::size_t>(m - 1)];
    int bet = Preferences::GetInt(PrefKeys::kBetAmount);
    // In mode 2 a stored stake of 1000 is found at index 1, so k is 2. A stake of 250 is not in
    // that row, so 500 is stored in its place and k stays 1.
    auto at = std::find(stakes.begin(), stakes.end(), bet);
    int k = 1;
    if (at == stakes.end())
      Preferences::SetInt(PrefKeys::kBetAmount, stakes[0]);
    else
      k = static_cast<int>(at - stakes.begin()) + 1;
    StakeToggle(m, k)->SetIsOnWithoutNotify(true);
    ShowHighlight(m, k);

    betPnlTitle1->text = Tr("OYUN MODU", "GAME MODE");
    betPnlTitle2->text = Tr("BAHİS MİKTARI", "BET AMOUNT");
    gameModeTGToggle1->gameObject->GetComponentInChildren<Text>()->text = Tr("Kolay", "Easy");
    gameModeTGToggle2->gameObject->GetComponentInChildren<Text>()->text = Tr("Normal", "Normal");
    gameModeTGToggle3->gameObject->GetComponentInChildren<Text>()->text = Tr("Zor", "Hard");

    ScaleIn(betPnl, 0.2f).OnComplete([this] { first = true; });
  });
}

void PanelControl::CloseBetPnl() {
  CatchAll([this] {
    Hidden(betPnl);
    ScaleOut(betPnl, 0.2f);
  });
}

// Looks at all nine stake toggles, whatever the mode. It can be false after a mode change, when
// the stored stake does not belong to the new row and no toggle was switched on.
bool PanelControl::GetBetChoose() {
  for (int m = 1; m <= 3; ++m)
    for (int k = 1; k <= 3; ++k)
      if (StakeToggle(m, k)->isOn()) return true;
  return false;
}

void PanelControl::ChooserClick() {
  PlayIfSoundOn(buttonAS, kClickVolume);
}

void PanelControl::ModeClick(int m) {
  // Ignores toggle changes that arrive before the stake panel has completed its first scale-in.
  if (!first) return;
  // One tap, one click: the mode its group switched off is not the one tapped.
  if (ModeToggle(m)->isOn()) ChooserClick();
  Preferences::SetInt(PrefKeys::kGameMode, m);
  for (int g = 1; g <= 3; ++g) StakeGroup(g)->SetActive(g == m);
  for (int g = 1; g <= 3; ++g) Highlight(g)->SetActive(false);
  // The handler's own changes of the stakes are not taps of theirs.
  for (int g = 1; g <= 3; ++g)
    for (int k = 1; k <= 3; ++k) StakeToggle(g, k)->SetIsOnWithoutNotify(false);
  const auto& stakes = kStakes[static_cast<std::size_t>(m - 1)];
  // Unlike OpenBetPnl, a stake outside the new row is not replaced. Going from mode 1 with 100 to
  // mode 2 leaves no stake on and no highlight, and 100 stays stored until a stake is tapped or
  // the panel is opened again.
  auto at = std::find(stakes.begin(), stakes.end(), Preferences::GetInt(PrefKeys::kBetAmount));
  if (at != stakes.end()) {
    int k = static_cast<int>(at - stakes.begin()) + 1;
    StakeToggle(m, k)->SetIsOnWithoutNotify(true);
    ShowHighlight(m, k);
  }
}

// toggle must be the same one that StakeToggle(m, k) gives, because its state is compared with the
// whole row of mode m.
void PanelControl::StakeClick(int m, int k, Ref<Toggle> toggle) {
  if (!first) return;
  // One tap, one click: a stake its group switched off as another went on is not the one tapped.
  const bool switchedByGroup =
      !toggle->isOn() && (StakeToggle(m, 1)->isOn() || StakeToggle(m, 2)->isOn() || StakeToggle(m, 3)->isOn());
  // If the toggle is off and no other in its row is on, the player switched it off directly, and
  // that tap still gets its click.
  if (!switchedByGroup) ChooserClick();
  Preferences::SetInt(PrefKeys::kBetAmount, kStakes[static_cast<std::size_t>(m - 1)][static_cast<std::size_t>(k - 1)]);
  if (!toggle->isOn()) {
    // With its stake off the highlight has nothing to mark; if another stake of the row went on,
    // that toggle's own call shows the highlight again.
    Highlight(m)->SetActive(false);
    return;
  }
  ShowHighlight(m, k);
}

// The numbers passed here are the stored mode values and also select the stake row, so 1, 2 and 3
// must stay matched to easy, normal and hard.
void PanelControl::GameModeEasyToogleClick() { ModeClick(1); }
void PanelControl::GameModeNormalToogleClick() { ModeClick(2); }
void PanelControl::GameModeHardToogleClick() { ModeClick(3); }
// Each stake handler passes its mode, its column and the matching toggle, and the three must
// agree. GameModeTG2Toggle3Click, for instance, passes 2 and 3, which stores 2500 and, if the
// toggle is on, puts the highlight at y -95.
void PanelControl::GameModeTG1Toggle1Click() { StakeClick(1, 1, gameModeTG1Toggle1); }
void PanelControl::GameModeTG1Toggle2Click() { StakeClick(1, 2, gameModeTG1Toggle2); }
void PanelControl::GameModeTG1Toggle3Click() { StakeClick(1, 3, gameModeTG1Toggle3); }
void PanelControl::GameModeTG2Toggle1Click() { StakeClick(2, 1, gameModeTG2Toggle1); }
void PanelControl::GameModeTG2Toggle2Click() { StakeClick(2, 2, gameModeTG2Toggle2); }
void PanelControl::GameModeTG2Toggle3Click() { StakeClick(2, 3, gameModeTG2Toggle3); }
void PanelControl::GameModeTG3Toggle1Click() { StakeClick(3, 1, gameModeTG3Toggle1); }
void PanelControl::GameModeTG3Toggle2Click() { StakeClick(3, 2, gameModeTG3Toggle2); }
void PanelControl::GameModeTG3Toggle3Click() { StakeClick(3, 3, gameModeTG3Toggle3); }
