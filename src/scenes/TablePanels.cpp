/*
 * Builds the panels of the table scene and fills PanelControl, GoldManager and NotificationManager
 * with the objects and texts they work on. BuildTablePanels makes the components and the panel
 * layer, then passes one Builder through four functions, each of which makes a group of panels
 * under that layer and stores them in PanelControl's fields. Buttons that PanelControl or
 * ButtonControl answers get their handlers here, while others are left for later steps to bind.
 * Order matters: the layer must exist before the first panel, and later siblings are drawn over
 * earlier ones.
 */
#include <array>
#include <string>

#include "menus/ButtonControl.h"
#include "menus/PanelControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/PictureKeys.h"
#include "play/GoldManager.h"
#include "play/ReturnTheGold.h"
#include "scenes/SceneObjects.h"
#include "scenes/TableLayout.h"
#include "scenes/TablePanelsLayout.h"
#include "services/NotificationManager.h"

using namespace TablePanelsLayout;

namespace {

using namespace SceneLooks;

// Carries what the building functions share. The two sprites are made once and used by every
// toggle. panelLayer starts null and must be set before Panel is called, or the panel would hang
// on the canvas itself, outside the layer that orders the panels.
struct Builder {
  Scene& scene;
  Ref<Sprite> boxSprite;
  Ref<Sprite> tickSprite;
  Ref<GameObject> panelLayer;

  Ref<GameObject> UI(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
    return MakeUI(scene, name, parent, center, size);
  }

  // A panel of the host: a picture that keeps touches off what lies behind it, hidden by scale.
  Ref<GameObject> Panel(const std::string& name, Vector2 size) {
    auto o = UI(name, panelLayer, {0.0f, 0.0f}, size);
    o->AddComponent<Image>()->color = kPanelColour;
    // Scale zero hides the panel with everything below it while its object stays active, so
    // opening it means raising the scale, not calling SetActive.
    o->transform.localScale = {0.0f, 0.0f, 0.0f};
    return o;
  }

  Ref<Text> Label(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                  const std::string& text = "") {
    return MakeLabel(scene, name, parent, center, size, text);
  }

  // A button with its label as the only text below it.
  Ref<GameObject> ButtonWith(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                             const std::string& labelName, Ref<Text>* label = nullptr) {
    auto o = UI(name, parent, center, size);
    o->AddComponent<Image>()->color = kButtonColour;
    o->AddComponent<Button>();
    auto text = Label(labelName, o, {0.0f, 0.0f}, size);
    // The caption is still empty here. Callers pass the address of a component's field, which then
    // points to the Text and lets that component set the words.
    if (label) *label = text;
    return o;
  }

  Ref<GameObject> CloseButton(const std::string& name, Ref<GameObject> panel, std::function<void()> handler) {
    // The place is worked out from the panel's own rectangle, so the panel must be a canvas
    // element with its size already set. A panel 1000 wide puts the button's centre at x = 500 -
    // kCloseInset.
    Vector2 size = panel->uiRect->size;
    auto o = ButtonWith(name, panel, {size.x * 0.5f - kCloseInset, size.y * 0.5f - kCloseInset}, kCloseButtonSize,
                        name + "Txt");
    // The lookup can find only the caption, since ButtonWith has put a single text below the
    // button.
    o->GetComponentInChildren<Text>()->text = "X";
    o->GetComponent<Button>()->onClick = std::move(handler);
    return o;
  }

  // A toggle: the box at its left with the tick as its graphic, the caption beside it.
  Ref<Toggle> ToggleWith(const std::string& name, Ref<GameObject> parent, Vector2 center, const std::string& caption,
                         Ref<ToggleGroup> group) {
    auto toggle =
        MakeToggle(scene, name, parent, center, kToggleSize,
                   {.box = boxSprite, .tick = tickSprite, .center = {kToggleMarkX, 0.0f}, .size = kToggleMarkSize});
    // The caption is 100 narrower than the toggle and shifted 40 to the right, so it starts 90 in
    // from the toggle's left edge, leaving room for the box, and ends 10 before the right edge.
    // For a toggle 300 wide that is -60 to 140 within -150 to 150.
    Label(name + "Caption", toggle->gameObject, {40.0f, 0.0f}, {kToggleSize.x - 100.0f, kToggleSize.y}, caption);
    // Membership of the group is what ties this toggle to the others of its choice, so each set of
    // alternatives needs a group of its own.
    group->Add(toggle);
    return toggle;
  }
};

// Builds the bet panel: a column of three game modes and, beside it, three groups of three stakes,
// one group for each mode. Every toggle reports to its own PanelControl method.
void BuildChooser(Builder& b, Ref<PanelControl> pc) {
  auto bet = b.Panel("betPnl", kBetPnlSize);
  pc->betPnl = bet;
  pc->betPnlTitle1 = b.Label("betPnlTitle1", bet, kBetTitle1, kTitleSize);
  pc->betPnlTitle2 = b.Label("betPnlTitle2", bet, kBetTitle2, kTitleSize);

  auto modeGroup = b.UI("gameModeTG", bet, {kModeColumnX, 0.0f}, kStakeGroupSize)->AddComponent<ToggleGroup>();
  std::array<Ref<Toggle>, 3> modes;
  for (int m = 0; m < 3; ++m)
    modes[static_cast<std::size_t>(m)] = b.ToggleWith("gameModeTGToggle" + std::to_string(m + 1), modeGroup->gameObject,
                                                      {0.0f, kRowY[m]}, "", modeGroup);
  pc->gameModeTGToggle1 = modes[0];
  pc->gameModeTGToggle2 = modes[1];
  pc->gameModeTGToggle3 = modes[2];
  // The handlers are set after all three toggles have joined their group, so joining can't call
  // into PanelControl. They drop the bool they are given, so the method can't tell from the call
  // whether its toggle went on or off.
  modes[0]->onValueChanged = [pc](bool) { pc->GameModeEasyToogleClick(); };
  modes[1]->onValueChanged = [pc](bool) { pc->GameModeNormalToogleClick(); };
  modes[2]->onValueChanged = [pc](bool) { pc->GameModeHardToogleClick(); };

  // Rows are modes and columns are places in the stake column: stakes[1][2] is 2500, the third
  // toggle of the second mode's group. The captions are made from these numbers, so a change here
  // changes only what is shown, not what the click methods do.
  const int stakes[3][3] = {{50, 100, 250}, {500, 1000, 2500}, {5000, 10000, 25000}};
  std::array<Ref<GameObject>, 3> groups, highlights;
  std::array<std::array<Ref<Toggle>, 3>, 3> stakeToggles;
  for (int m = 0; m < 3; ++m) {
    std::string n = std::to_string(m + 1);
    // The three groups lie at the same place and cover each other, so only the chosen mode's group
    // should show. Which one that is isn't decided in this loop.
    auto group = b.UI("betPnl" + n, bet, {kStakeColumnX, 0.0f}, kStakeGroupSize);
    // One toggle group for each mode, so a choice among one mode's stakes leaves the other two
    // groups as they were.
    auto tg = group->AddComponent<ToggleGroup>();
    // Under the toggles, so it marks the chosen one without taking its touches.
    auto highlight = b.UI("choseBg" + n, group, {0.0f, kRowY[0]}, kHighlightSize);
    // The highlight starts on the first row, behind the lowest stake of its group: 50, 500 or
    // 5000. It has to be moved when another stake is chosen.
    auto picture = highlight->AddComponent<Image>();
    picture->color = kHighlightColour;
    picture->raycastTarget = false;
    for (int k = 0; k < 3; ++k)
      stakeToggles[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)] =
          b.ToggleWith("gameModeTG" + n + "Toggle" + std::to_string(k + 1), group, {0.0f, kRowY[k]},
                       std::to_string(stakes[m][k]), tg);
    groups[static_cast<std::size_t>(m)] = group;
    highlights[static_cast<std::size_t>(m)] = highlight;
  }
  pc->betPnl1 = groups[0];
  pc->betPnl2 = groups[1];
  pc->betPnl3 = groups[2];
  pc->choseBg1 = highlights[0];
  pc->choseBg2 = highlights[1];
  pc->choseBg3 = highlights[2];
  // The fields count from 1 and the array from 0: gameModeTG2Toggle3 is stakeToggles[1][2]. The
  // handlers below follow the same pairing, and a slip in either list would make a press act for
  // another stake than its caption says.
  pc->gameModeTG1Toggle1 = stakeToggles[0][0];
  pc->gameModeTG1Toggle2 = stakeToggles[0][1];
  pc->gameModeTG1Toggle3 = stakeToggles[0][2];
  pc->gameModeTG2Toggle1 = stakeToggles[1][0];
  pc->gameModeTG2Toggle2 = stakeToggles[1][1];
  pc->gameModeTG2Toggle3 = stakeToggles[1][2];
  pc->gameModeTG3Toggle1 = stakeToggles[2][0];
  pc->gameModeTG3Toggle2 = stakeToggles[2][1];
  pc->gameModeTG3Toggle3 = stakeToggles[2][2];
  stakeToggles[0][0]->onValueChanged = [pc](bool) { pc->GameModeTG1Toggle1Click(); };
  stakeToggles[0][1]->onValueChanged = [pc](bool) { pc->GameModeTG1Toggle2Click(); };
  stakeToggles[0][2]->onValueChanged = [pc](bool) { pc->GameModeTG1Toggle3Click(); };
  stakeToggles[1][0]->onValueChanged = [pc](bool) { pc->GameModeTG2Toggle1Click(); };
  stakeToggles[1][1]->onValueChanged = [pc](bool) { pc->GameModeTG2Toggle2Click(); };
  stakeToggles[1][2]->onValueChanged = [pc](bool) { pc->GameModeTG2Toggle3Click(); };
  stakeToggles[2][0]->onValueChanged = [pc](bool) { pc->GameModeTG3Toggle1Click(); };
  stakeToggles[2][1]->onValueChanged = [pc](bool) { pc->GameModeTG3Toggle2Click(); };
  stakeToggles[2][2]->onValueChanged = [pc](bool) { pc->GameModeTG3Toggle3Click(); };

  // The sound source sits on an object of its own, outside the bet panel, so hiding or scaling the
  // panel doesn't touch it.
  auto click = b.scene.CreateObject("betPnlClickAS")->AddComponent<AudioSource>();
  click->clip = b.scene.CreateClip("click");
  pc->buttonAS = click;

  // Bound by the game's own step to its start of a new game; its label is a fixed text.
  b.ButtonWith(TablePanelsNames::kBetPlayBtn, bet, kBetPlayBtn, kButtonSize, TablePanelsNames::kBetPlayBtnTxt);
}

// Builds the panels met while a hand is played: settings, result, pause, an empty pile, loading,
// hints, ads and the choice to go on with doubles. Their creation order is their first stacking
// order within the panel layer.
void BuildHandFlowPanels(Builder& b, Ref<PanelControl> pc, TableLayout& layout) {
  pc->settingsPnl = b.Panel("settingsPnl", kSettingsPnlSize);
  b.CloseButton("closeSettingsPnlBtn", pc->settingsPnl, [pc] { pc->CloseSettingsPnl(); });

  // The result panel is the one panel not made here; the layout must already hold it. Moving it
  // under the panel layer lets it be stacked among the others, and its scale is left as it was.
  layout.finishPnl->transform.parent = b.panelLayer.Get();
  pc->finishPnl = layout.finishPnl;

  auto pause = b.Panel("pausePnl", kDialogSize);
  pc->pausePnl = pause;
  b.Label("pauseTxt", pause, kMessage, kMessageSize);
  b.Label("pauseTxt2", pause, kMessage2, kMessageSize);
  // The try-again, deal-again and watch controls are bound by the menu buttons' step.
  b.ButtonWith(TablePanelsNames::kPausePnlPlayBtn, pause, kMiddleButton, kButtonSize, "playBtnTxt");

  auto empty = b.Panel("continueOrNewGamePnl", kDialogSize);
  pc->continueOrNewGamePnl = empty;
  b.Label("stonesAreGoneTxt", empty, kMessage, kMessageSize);
  // The refill is bound by the game's own step.
  b.ButtonWith(TablePanelsNames::kReDistributionBtn, empty, kLeftButton, kButtonSize, "reDistributionBtnTxt");
  b.ButtonWith(TablePanelsNames::kReDistributionAgainBtn, empty, kRightButton, kButtonSize, "newAGameBtnTxt");

  // An empty panel over the whole canvas; its picture alone keeps touches off the table while it
  // shows.
  pc->loadingPnl = b.Panel("loadingPnl", kFullScreen);

  auto hint = b.Panel("pausePnl1", kDialogSize);
  pc->pausePnl1 = hint;
  b.Label("pauseTxt1", hint, kMessage, kMessageSize);
  // ButtonWith returns the button's object, so the handler can be set in the same statement, while
  // the caption's Text goes straight into PanelControl's field.
  b.ButtonWith("closePausePnl1Btn", hint, kMiddleButton, kButtonSize, "closePausePnl1BtnTxt", &pc->closePausePnl1BtnTxt)
      ->GetComponent<Button>()
      ->onClick = [pc] { pc->ClosePausePnl1(); };

  auto ads = b.Panel("adsPnl", kDialogSize);
  pc->adsPnl = ads;
  pc->adsPnlTxt = b.Label("adsPnlTxt", ads, kMessage, kMessageSize);
  b.ButtonWith(TablePanelsNames::kRewardedBtn2, ads, kMiddleButton, kButtonSize, "rewardedBtn2Txt",
               &pc->rewardedBtn2Txt);

  auto offer = b.Panel("adsPnl1", kDialogSize);
  pc->adsPnl1 = offer;
  pc->adsPnlTxt1 = b.Label("adsPnlTxt1", offer, kMessage, kMessageSize);
  pc->adsPnlTxt2 = b.Label("adsPnlTxt2", offer, kMessage2, kMessageSize);
  b.ButtonWith(TablePanelsNames::kRewardedBtn1, offer, kMiddleButton, kButtonSize, "rewardedBtn1Txt",
               &pc->rewardedBtn1Txt);
  b.CloseButton("closeAdsPnl1Btn", offer, [pc] { pc->CloseAdsPnl1(); });

  auto doubles = b.Panel("continueOrCancelPnl", kDialogSize);
  pc->continueOrCancelPnl = doubles;
  pc->continueOrCancelTxt = b.Label("continueOrCancelTxt", doubles, kMessage, kMessageSize);
  // The left button gives up and the right one goes on; both answers go to PanelControl, so no
  // later step has to bind them.
  b.ButtonWith("continueOrCancelCancelBtn", doubles, kLeftButton, kButtonSize, "cancelBtnTxt", &pc->cancelBtnTxt)
      ->GetComponent<Button>()
      ->onClick = [pc] { pc->CloseContinueOrCancelPnl(); };
  b.ButtonWith("continueOrCancelContinueBtn", doubles, kRightButton, kButtonSize, "continueBtnTxt", &pc->continueBtnTxt)
      ->GetComponent<Button>()
      ->onClick = [pc] { pc->ContinueBtnClick(); };
}

// The suggestions' panels; the menu buttons' step binds their controls and adds the stars.
void BuildSuggestionPanels(Builder& b, Ref<PanelControl> pc) {
  auto rate = b.Panel("giveUsRatePnl", kDialogSize);
  pc->giveUsRatePnl = rate;
  pc->giveUsRatePnlTxt = b.Label("giveUsRatePnlTxt", rate, kMessage, kMessageSize);
  b.ButtonWith("giveUsRatePnlBtn", rate, kLeftButton, kButtonSize, "giveUsRatePnlBtnTxt", &pc->giveUsRatePnlBtnTxt);
  b.ButtonWith("giveUsRatePnlBtn1", rate, kRightButton, kButtonSize, "giveUsRatePnlBtnTxt1", &pc->giveUsRatePnlBtnTxt1);

  auto other = b.Panel("otherOurGamesPnl", kSettingsPnlSize);
  pc->otherOurGamesPnl = other;
  pc->otherOurGamesPnlTxt = b.Label("otherOurGamesPnlTxt", other, {0.0f, 300.0f}, kMessageSize);
  // The four arrays run in parallel: entry i of each belongs to the same button, so an entry
  // added, removed or moved in one must be changed alike in the others, and the loop's count with
  // them. The object names and label names differ in their capitals, as do the fields.
  const char* apps[6] = {"ulvano", "pellora", "quenzo", "ravisk", "sorvane", "tiberly"};
  const char* appLabels[6] = {"ulvanoBtnTxt", "pelloraBtnTxt", "quenzoBtnTxt",
                              "RaviskBtnTxt", "SorvaneBtnTxt", "TiberlyBtnTxt"};
  // These are addresses of PanelControl's fields, not copies of them, so the loop's writes land in
  // the component.
  Ref<Text>* appTxt[6] = {&pc->ulvanoBtnTxt, &pc->pelloraBtnTxt, &pc->quenzoBtnTxt,
                          &pc->RaviskBtnTxt, &pc->SorvaneBtnTxt, &pc->TiberlyBtnTxt};
  Ref<GameObject>* appBtn[6] = {&pc->ulvano, &pc->pellora, &pc->quenzo, &pc->ravisk, &pc->sorvane, &pc->tiberly};
  for (int i = 0; i < 6; ++i)
    *appBtn[i] = b.ButtonWith(apps[i], other, {kAppButtonX0 + kAppButtonStep * static_cast<float>(i), 60.0f},
                              kAppButtonSize, appLabels[i], appTxt[i]);
  b.ButtonWith("suggestionNeverBtn", other, {-230.0f, -300.0f}, kButtonSize, "suggestionNeverTxt",
               &pc->suggestionNeverTxt);
  b.ButtonWith("suggestionLaterBtn", other, {230.0f, -300.0f}, kButtonSize, "suggestionLaterTxt",
               &pc->suggestionLaterTxt);
}

// Builds the win panel with its confetti and the daily gift panel with a button for each of seven
// days.
void BuildGoldPanels(Builder& b, Ref<PanelControl> pc) {
  auto win = b.Panel("winPnl", kWinPnlSize);
  pc->winPnl = win;
  pc->winPnlGoldCountTxt = b.Label("winPnlGoldCountTxt", win, kMessage, kMessageSize);
  // Bound by the game's own step to its double control.
  b.ButtonWith(TablePanelsNames::kWinPnlDoubleBtn, win, kLeftButton, kButtonSize, "winPnlDoubleBtnTxt",
               &pc->winPnlDoubleBtnTxt);
  b.CloseButton("closeWinPnlBtn", win, [pc] { pc->CloseWinPnl(); });
  auto confetti = b.scene.CreateObject("audioConfetti")->AddComponent<AudioSource>();
  confetti->clip = b.scene.CreateClip("confetti");
  pc->audioConfetti = confetti;
  Ref<ParticleSystem>* confettiPs[7] = {&pc->confettiPs1, &pc->confettiPs2, &pc->confettiPs3, &pc->confettiPs4,
                                        &pc->confettiPs5, &pc->confettiPs6, &pc->confettiPs7};
  // The seven emitters stand in a row 380 above the panel's centre, 180 apart and even on both
  // sides: the first at x = -540, the fourth at 0, the last at 540.
  for (int i = 0; i < 7; ++i)
    *confettiPs[i] = b.UI("confettiPs" + std::to_string(i + 1), win, {-540.0f + 180.0f * static_cast<float>(i), 380.0f},
                          {10.0f, 10.0f})
                         ->AddComponent<ParticleSystem>();

  auto daily = b.Panel("giveGoldDailyPnl", kDailyPnlSize);
  pc->giveGoldDailyPnl = daily;
  // As with the app buttons, four parallel arrays of field addresses; entry i serves day i + 1 in
  // each, so their order must stay that of the days.
  Ref<GameObject>* dayBtn[7] = {&pc->giveGoldDailyPnlBtn1, &pc->giveGoldDailyPnlBtn2, &pc->giveGoldDailyPnlBtn3,
                                &pc->giveGoldDailyPnlBtn4, &pc->giveGoldDailyPnlBtn5, &pc->giveGoldDailyPnlBtn6,
                                &pc->giveGoldDailyPnlBtn7};
  Ref<Text>* dayTitle[7] = {&pc->giveGoldDailyPnlTitleTxt1, &pc->giveGoldDailyPnlTitleTxt2,
                            &pc->giveGoldDailyPnlTitleTxt3, &pc->giveGoldDailyPnlTitleTxt4,
                            &pc->giveGoldDailyPnlTitleTxt5, &pc->giveGoldDailyPnlTitleTxt6,
                            &pc->giveGoldDailyPnlTitleTxt7};
  Ref<Text>* dayCount[7] = {&pc->giveGoldDailyPnlCounttTxt1, &pc->giveGoldDailyPnlCounttTxt2,
                            &pc->giveGoldDailyPnlCounttTxt3, &pc->giveGoldDailyPnlCounttTxt4,
                            &pc->giveGoldDailyPnlCounttTxt5, &pc->giveGoldDailyPnlCounttTxt6,
                            &pc->giveGoldDailyPnlCounttTxt7};
  Ref<Text>* dayLabel[7] = {&pc->giveGoldDailyPnlBtn1Txt, &pc->giveGoldDailyPnlBtn2Txt, &pc->giveGoldDailyPnlBtn3Txt,
                            &pc->giveGoldDailyPnlBtn4Txt, &pc->giveGoldDailyPnlBtn5Txt, &pc->giveGoldDailyPnlBtn6Txt,
                            &pc->giveGoldDailyPnlBtn7Txt};
  // Fields, names and the claim count days from 1, the arrays from 0: i = 2 makes
  // giveGoldDailyPnlBtn3, fills the third fields and claims day 3.
  for (int i = 0; i < 7; ++i) {
    std::string n = std::to_string(i + 1);
    // The title and the count become children of the day's button, 110 above and below its centre,
    // so they move and scale with it. The click handler copies i; a reference would be dead once
    // the loop has ended.
    auto day =
        b.ButtonWith("giveGoldDailyPnlBtn" + n, daily, {kDayButtonX0 + kDayButtonStep * static_cast<float>(i), 0.0f},
                     kDayButtonSize, "giveGoldDailyPnlBtn" + n + "Txt", dayLabel[i]);
    *dayBtn[i] = day;
    // The claim belongs to the menu buttons, made after this step: reached when pressed.
    day->GetComponent<Button>()->onClick = [i] { ButtonControl::buttonControl->GiveGoldDailyBtnClick(i + 1); };
    *dayTitle[i] = b.Label("giveGoldDailyPnlTitleTxt" + n, day, {0.0f, 110.0f}, {kDayButtonSize.x, 50.0f});
    *dayCount[i] = b.Label("giveGoldDailyPnlCounttTxt" + n, day, {0.0f, -110.0f}, {kDayButtonSize.x, 50.0f});
  }
  pc->giveGoldDailyPnlGoldCountTxt = b.Label("giveGoldDailyPnlGoldCountTxt", daily, {0.0f, -300.0f}, kMessageSize);
  // The seven-day bonus banner, hidden until the bonus is paid; the menu buttons show it.
  auto bonus = b.UI(TablePanelsNames::kExtraGoldBg, daily, kExtraGoldBg, kExtraGoldBgSize);
  auto bonusPicture = bonus->AddComponent<Image>();
  bonusPicture->color = kHighlightColour;
  // Touches pass through the banner's picture to whatever it covers in the gift panel.
  bonusPicture->raycastTarget = false;
  // The banner needs a zero scale of its own: opening the gift panel raises only the panel's
  // scale, and a child at full scale would appear with it.
  bonus->transform.localScale = {0.0f, 0.0f, 0.0f};
  b.Label("extraGoldBgTxt", bonus, {0.0f, 0.0f}, kExtraGoldBgSize, "+7000");
  b.CloseButton("closeGiveGoldDailyPnlBtn", daily, [pc] { pc->CloseGiveGoldDailyPnlPnl(); });
}

}  // namespace

void BuildTablePanels(Scene& scene, TableLayout& layout) {
  // The layer is still null here because it has to be created after the gold labels and the gift
  // button to be drawn over them. Until it is set, only elements with an explicit parent, or none,
  // may be made.
  Builder b{scene, scene.CreateSprite("toggleBox", PictureKeys::toggleOff),
            scene.CreateSprite("toggleTick", PictureKeys::toggleOn), nullptr};

  // Made before any panel, since the building functions write into its fields and their handlers
  // keep a reference to it.
  auto pc = scene.CreateObject("PanelControl")->AddComponent<PanelControl>();
  auto notices = scene.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
  auto gold = scene.CreateObject("GoldManager")->AddComponent<GoldManager>();
  scene.CreateObject("ReturnTheGold")->AddComponent<ReturnTheGold>();

  gold->goldTxt = b.Label("goldTxt", nullptr, kGoldTxt, kGoldTxtSize);
  // The daily gift, beside the gold it adds to; it opens the gift panel through the menu buttons.
  Ref<Text> giftSymbol;
  b.ButtonWith(TablePanelsNames::kOkeyGoldBtn, nullptr, kOkeyGoldBtn, kOkeyGoldBtnSize, "okeyGoldBtnTxt", &giftSymbol)
      ->GetComponent<Button>()
      ->onClick = [] { ButtonControl::buttonControl->OkeyGoldBtnClick(); };
  // U+25CE is the bullseye, a circle within a circle; as a symbol it reads the same in every
  // language.
  giftSymbol->text = "\u25CE";

  // The table's canvas, bottom to top: the table's own labels and the menu row (made before this
  // step), the gold labels, then one layer that holds every panel of the host, where a panel
  // opened later is raised over those showing (the host raises it among its siblings), then the
  // notice banner over all of them.
  b.panelLayer = b.UI("panelLayer", nullptr, {0.0f, 0.0f}, kFullScreen);

  // The building functions run in stacking order, so before anything is raised the gold panels lie
  // over the suggestions, those over the chooser, and that over the hand's panels.
  BuildHandFlowPanels(b, pc, layout);
  BuildChooser(b, pc);
  // Has to come after BuildChooser, which sets betPnl; any earlier and the label would not end up
  // on the bet panel.
  gold->goldCountTxt = b.Label("goldCountTxt", pc->betPnl, kBetGold, kGoldTxtSize);
  BuildSuggestionPanels(b, pc);
  BuildGoldPanels(b, pc);

  // After the panels' layer, so it is drawn over every panel; it lets touches through.
  auto banner = b.UI("notificationPnl", nullptr, kNoticeHidden, kNoticeSize);
  auto bannerPicture = banner->AddComponent<Image>();
  bannerPicture->color = kPanelColour;
  bannerPicture->raycastTarget = false;
  // Unlike the panels, the banner is hidden by its place: it waits at kNoticeHidden at full scale,
  // so showing it means moving it.
  notices->notificationPnl = banner;
  notices->notificationTxt = b.Label("notificationTxt", banner, {0.0f, 0.0f}, kNoticeSize);
}
