/*
 * Fills the settings panel with its tabs and five pages, and connects the menu row, the share
 * panel and the other-games panel to one ButtonControl. WireMenuComponents is the entry point: it
 * first creates the controls and their picture lists, then builds the pages through Builder, and
 * last hands out references and click handlers. ButtonControl, SettingsControl and TextLanguage
 * share many of the same labels and objects, so each element is made once and stored in several
 * fields. The table layout and the panels must exist beforehand, because panel objects are found
 * by name and used without a check.
 */
#include <array>
#include <functional>
#include <string>

#include "menus/ButtonControl.h"
#include "menus/SetBackground.h"
#include "menus/SetCameraPos.h"
#include "menus/SetOrientation.h"
#include "menus/SettingsControl.h"
#include "menus/SoundControl.h"
#include "menus/TextLanguage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/world/Animator.h"
#include "platform/world/Camera.h"
#include "platform/world/PictureKeys.h"
#include "platform/world/SpriteRenderer.h"
#include "scenes/SceneObjects.h"
#include "scenes/TableLayout.h"
#include "scenes/TablePanelsLayout.h"

namespace {

using namespace SceneLooks;

// A face that looks about and blinks now and then: seven open frames, then one shut.
constexpr int kOpenFrames = 7;
// Eight frames at 3.5 a second make a cycle of about 2.3 seconds, of which the shut frame takes
// about 0.29.
constexpr float kAvatarFramesPerSecond = 3.5f;
constexpr float kAvatarBobHeight = 0.06f;
// Slightly longer than the blink cycle of about 2.3 seconds, so bob and blink drift apart and the
// face does not repeat one fixed motion.
constexpr float kAvatarBobPeriod = 2.4f;

// The settings panel (1600 x 900, canvas units about its centre): the tab row at the top, the
// pages below it.
constexpr float kTabY = 380.0f;
// The five tabs are centred at -620, -340, -60, 220 and 500, with gaps of 20 between them. The row
// ends at 630, which leaves the panel's right end, up to 800, free.
constexpr float kTabFirstX = -620.0f;
constexpr float kTabStep = 280.0f;
constexpr Vector2 kTabSize{260.0f, 80.0f};
// The settings tab's picture has its gear at the left, from 12 % of its width to 56 % of its
// height beyond that; the tab's label keeps to the room right of it.
constexpr float kTabIconRight = 0.12f * kTabSize.x + 0.56f * kTabSize.y;
constexpr float kTabLabelGap = 8.0f;
// The page reaches from y 320 down to -420: just below the tabs, whose lower edge is at 340, and
// inside the panel's edge at -450.
constexpr Vector2 kPageCentre{0.0f, -50.0f};
constexpr Vector2 kPageSize{1500.0f, 740.0f};
constexpr float kCaptionX = -430.0f;
constexpr Vector2 kCaptionSize{400.0f, 64.0f};
// Centre of the name fields. At 360 wide they start at -140, clear of the captions, which end at
// -430 + 200 = -230.
constexpr float kControlX = 40.0f;
constexpr Vector2 kInputSize{360.0f, 64.0f};
constexpr Vector2 kToggleSize{220.0f, 64.0f};
constexpr Vector2 kSmallToggleSize{86.0f, 64.0f};
constexpr Vector2 kMarkSize{48.0f, 48.0f};
// Rows are 90 apart for controls 64 high. The last one ends at -102, above the message line, which
// starts at -150.
constexpr float kSettingsRowY[5] = {290.0f, 200.0f, 110.0f, 20.0f, -70.0f};
constexpr Vector2 kMessageAt{0.0f, -180.0f};
constexpr Vector2 kMessageSize{800.0f, 60.0f};
constexpr Vector2 kSaveAt{0.0f, -290.0f};
constexpr Vector2 kSaveSize{260.0f, 80.0f};
constexpr Vector2 kLinkSize{360.0f, 60.0f};
// Used with both signs, for a link at each side of the save button. A link covers 340 to 700,
// clear of the button's edge at 130 and inside the page's edge at 750.
constexpr float kLinkX = 520.0f;
// Rows are 110 apart rather than 90, because the avatar pickers are 96 high.
constexpr float kNameRowY[4] = {270.0f, 160.0f, 50.0f, -60.0f};
constexpr float kPickerX = 420.0f;
// Distance from the picker's centre to each arrow's centre. Half a picker is 48 and half an arrow
// 35, so 27 units stay free between them.
constexpr float kArrowOffset = 110.0f;
constexpr Vector2 kArrowSize{70.0f, 70.0f};
constexpr Vector2 kPickerSize{96.0f, 96.0f};
constexpr Vector2 kLineSize{1400.0f, 60.0f};
constexpr float kRulesTopY = 300.0f;
// Nine lines go from 300 down to 300 - 8 x 72 = -276, which still fits the page's lower edge at
// -370. A tenth line would end at -378 and stick out.
constexpr float kRulesStep = 72.0f;
constexpr Vector2 kHowPageSize{1400.0f, 560.0f};
// The sliding page covers y -240 to 320. The pager arrows at -300 reach up to -265, so they stay
// below it and are not covered.
constexpr Vector2 kHowPageCentre{0.0f, 40.0f};
constexpr float kHowLineY[4] = {200.0f, 80.0f, -20.0f, -120.0f};
constexpr Vector2 kPagerAt[2] = {{-600.0f, -300.0f}, {600.0f, -300.0f}};
// The first column holds the names and is wider. The other four are 220 apart, exactly one cell
// width, so their cells touch without overlapping.
constexpr float kStatColumnX[5] = {-420.0f, -40.0f, 180.0f, 400.0f, 620.0f};
constexpr float kStatAvatarX = -640.0f;
constexpr float kStatTitleY = 280.0f;
constexpr float kStatRowY[4] = {170.0f, 60.0f, -50.0f, -160.0f};
constexpr Vector2 kStatCellSize{220.0f, 60.0f};
constexpr Vector2 kStatNameSize{360.0f, 60.0f};

// The share panel's stars and close control.
constexpr float kStarY = 10.0f;
// Star centres run from -240 to 240 in steps of 120, so five stars are centred on the panel.
constexpr float kStarFirstX = -240.0f;
constexpr float kStarStep = 120.0f;
constexpr Vector2 kStarSize{100.0f, 100.0f};

// Short-lived helper that carries the scene and the two toggle sprites through the page builders.
// It lives in WireMenuComponents only and holds the scene by reference, so click handlers must
// capture the controls they need and never the builder.
struct Builder {
  Scene& scene;
  Ref<Sprite> boxSprite;
  Ref<Sprite> tickSprite;

  Ref<GameObject> UI(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
    return MakeUI(scene, name, parent, center, size);
  }

  Ref<Text> Label(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                  Text::Align align = Text::Align::Center) {
    auto label = MakeLabel(scene, name, parent, center, size);
    label->fontSize = 30.0f;
    label->align = align;
    return label;
  }

  // The caption is optional. With a label pointer, a text as large as the button is made inside it
  // and written to that pointer; without one no text is made and labelName is ignored. The handler
  // is stored in the button and must own what it captures, since it runs long after the caller has
  // returned.
  Ref<GameObject> ButtonWith(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                             std::function<void()> onClick, Ref<Text>* label = nullptr,
                             const std::string& labelName = "") {
    auto o = UI(name, parent, center, size);
    o->AddComponent<Image>()->color = kButtonColour;
    o->AddComponent<Button>()->onClick = std::move(onClick);
    if (label) *label = Label(labelName, o, {0.0f, 0.0f}, size);
    return o;
  }

  // The box at the left with its tick as the graphic, the caption beside it.
  Ref<Toggle> ToggleWith(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                         Ref<ToggleGroup> group) {
    // Puts the box 4 units in from the left edge. For a toggle 220 wide that is -110 + 24 + 4 =
    // -82.
    float markX = -size.x * 0.5f + kMarkSize.x * 0.5f + 4.0f;
    auto toggle = MakeToggle(scene, name, parent, center, size,
                             {.box = boxSprite, .tick = tickSprite, .center = {markX, 0.0f}, .size = kMarkSize});
    // The caption fills the space from 6 units right of the box to the right edge. For a width of
    // 220 it runs from -52 to 110, so it is centred at 29 and 162 wide. A toggle 86 wide leaves
    // only 28.
    float captionLeft = markX + kMarkSize.x * 0.5f + 6.0f;
    Label(name + "Caption", toggle->gameObject, {(captionLeft + size.x * 0.5f) * 0.5f, 0.0f},
          {size.x * 0.5f - captionLeft, size.y}, Text::Align::Left);
    // A null group means a toggle that stands alone and can be switched on and off by itself.
    if (group) group->Add(toggle);
    return toggle;
  }

  Ref<InputField> Field(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
    auto o = UI(name, parent, center, size);
    o->AddComponent<Image>()->color = kFieldColour;
    return o->AddComponent<InputField>();
  }

  // Holds a sprite renderer and an animator instead of an Image, so that it can show a moving
  // avatar. The first sprite is up to the caller.
  Ref<GameObject> Picker(const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
    auto o = UI(name, parent, center, size);
    o->AddComponent<SpriteRenderer>();
    o->AddComponent<Animator>();
    return o;
  }
};

// Fills two lists in step: spLst[i] is the open face and animLst[i] the animation of the same
// avatar. Adding to one without the other would pair faces with wrong animations.
void WireAvatars(Scene& scene, ButtonControl& bc) {
  // The game reads an avatar's number from its picture's name.
  for (int i = 0; i < PictureKeys::avatarCount; ++i) {
    auto open = scene.CreateSprite(std::to_string(i), PictureKeys::Avatar(i));
    // The suffix keeps the blink picture's name apart from the plain number that stands for the
    // avatar. This sprite is used only as a frame and is not added to spLst.
    auto shut = scene.CreateSprite(std::to_string(i) + "_blink", PictureKeys::AvatarBlink(i));
    bc.spLst.Add(open);
    auto controller = scene.CreateAnimatorController("avatar" + std::to_string(i));
    for (int f = 0; f < kOpenFrames; ++f) controller->frames.push_back(open);
    controller->frames.push_back(shut);
    controller->framesPerSecond = kAvatarFramesPerSecond;
    controller->bobHeight = kAvatarBobHeight;
    controller->bobPeriod = kAvatarBobPeriod;
    bc.animLst.Add(controller);
  }
}

// The arrays run in parallel, so index i means the same tab in names, buttons, labels and
// handlers. Handlers capture the control by value, because they are called after this function's
// locals are gone.
void BuildTabs(Builder& b, Ref<GameObject> panel, Ref<ButtonControl> bc, TextLanguage& tl) {
  const char* names[5] = {"settingsBtn", "namesBtn", "rulesBtn", "howPlayBtn", "statisticsBtn"};
  Ref<GameObject>* buttons[5] = {&bc->settingsBtn, &bc->namesBtn, &bc->rulesBtn, &bc->howPlayBtn, &bc->statisticsBtn};
  Ref<Text>* labels[5] = {&bc->settingsBtnTxt, &bc->namesBtnTxt, &bc->rulesBtnTxt, &bc->howPlayBtnTxt,
                          &bc->statisticsBtnTxt};
  std::function<void()> handlers[5] = {[bc] { bc->settingsBtnClick(); }, [bc] { bc->namesBtnClick(); },
                                       [bc] { bc->rulesBtnClick(); }, [bc] { bc->howPlayBtnClick(); },
                                       [bc] { bc->statisticsBtnClick(); }};
  for (int i = 0; i < 5; ++i) {
    *buttons[i] = b.ButtonWith(names[i], panel, {kTabFirstX + kTabStep * static_cast<float>(i), kTabY}, kTabSize,
                               handlers[i], labels[i], std::string(names[i]) + "Txt");
    // Picture 3 is the settings tab when selected and picture 1 another tab when not, matching the
    // start with the settings page open. The fifth tab gets no picture. spBtnLst must be filled
    // before this point.
    if (i < 4) (*buttons[i])->GetComponent<Image>()->sprite = bc->spBtnLst[i == 0 ? 3 : 1];
  }
  // The statistics tab is lit by a tint with a dark label when chosen: a plain face takes the
  // tint as it is, where a tab picture would darken it under the label.
  bc->statisticsBtn->GetComponent<Image>()->color = kStatisticsTabColour;
  // With the icon ending 76 units from the left edge, the label runs from -130 + 76 + 8 = -46 to
  // 130 - 8 = 122. That makes it 168 wide with its centre at 38, in place of the full-width
  // rectangle from ButtonWith.
  const float labelLeft = -kTabSize.x * 0.5f + kTabIconRight + kTabLabelGap;
  const float labelRight = kTabSize.x * 0.5f - kTabLabelGap;
  bc->settingsBtnTxt->gameObject->uiRect =
      UIRect{{(labelLeft + labelRight) * 0.5f, 0.0f}, {labelRight - labelLeft, kTabSize.y}};
  // Both controls now hold the very same text objects, so a change through one is seen through the
  // other.
  tl.settingsBtnTxt = bc->settingsBtnTxt;
  tl.namesBtnTxt = bc->namesBtnTxt;
  tl.rulesBtnTxt = bc->rulesBtnTxt;
  tl.howPlayBtnTxt = bc->howPlayBtnTxt;
  tl.statisticsBtnTxt = bc->statisticsBtnTxt;
}

void BuildSettingsPage(Builder& b, Ref<GameObject> page, Ref<SettingsControl> sc, Ref<ButtonControl> bc,
                       TextLanguage& tl, TableLayout& layout) {
  // Row picks the height from kSettingsRowY, and the right alignment puts the words next to their
  // control.
  auto caption = [&](const std::string& name, int row) {
    return b.Label(name, page, {kCaptionX, kSettingsRowY[row]}, kCaptionSize, Text::Align::Right);
  };
  sc->deductFromTheNumberTxt = caption("deductFromTheNumberTxt", 0);
  sc->gameSpeedTxt = caption("gameSpeedTxt", 1);
  sc->gameModeTxt = caption("gameModeTxt", 2);
  sc->colourfulOkTxt = caption("colourfulOkTxt", 3);
  sc->bgColorTxt = caption("bgColorTxt", 4);

  // Left edge of the controls on this page: -430 + 200 + 30 = -200. All positions below are
  // counted from it.
  float left = kCaptionX + kCaptionSize.x * 0.5f + 30.0f;
  sc->inputNumberOfStart =
      b.Field("inputNumberOfStart", page, {left + kInputSize.x * 0.5f, kSettingsRowY[0]}, kInputSize);

  // In a group, choosing one toggle also switches another off. Reacting only to the one that goes
  // on gives a single click sound per choice.
  auto click = [sc](bool on) {
    if (on) sc->ToogleClickAudio();
  };
  // The holder has no size and no picture; it exists only to carry the group. The toggles are
  // children of the page, not of the holder.
  auto speedHolder = b.UI("gameSpeedToggleGroup", page, {0.0f, kSettingsRowY[1]}, {0.0f, 0.0f});
  auto speed = speedHolder->AddComponent<ToggleGroup>();
  sc->gameSpeedFastToggle =
      b.ToggleWith("gameSpeedFastToggle", page, {left + kToggleSize.x * 0.5f, kSettingsRowY[1]}, kToggleSize, speed);
  sc->gameSpeedSlowToggle = b.ToggleWith("gameSpeedSlowToggle", page,
                                         {left + kToggleSize.x * 1.5f + 20.0f, kSettingsRowY[1]}, kToggleSize, speed);
  sc->gameSpeedFastToggle->onValueChanged = click;
  sc->gameSpeedSlowToggle->onValueChanged = click;

  auto modeHolder = b.UI("gameModeToggleGroup", page, {0.0f, kSettingsRowY[2]}, {0.0f, 0.0f});
  sc->gameModeToggleGroup = modeHolder->AddComponent<ToggleGroup>();
  Ref<Toggle>* modes[3] = {&sc->gameModeToggleGroup1, &sc->gameModeToggleGroup2, &sc->gameModeToggleGroup3};
  // Toggles are 220 wide with gaps of 20, so with left at -200 their centres are -90, 150 and 390.
  // The list gets them in the order of their numbers.
  for (int m = 0; m < 3; ++m) {
    // The object's name is the mode's number, which the save reads back.
    auto toggle = b.ToggleWith(
        std::to_string(m + 1), page,
        {left + kToggleSize.x * (0.5f + static_cast<float>(m)) + 20.0f * static_cast<float>(m), kSettingsRowY[2]},
        kToggleSize, sc->gameModeToggleGroup);
    toggle->onValueChanged = click;
    *modes[m] = toggle;
    sc->gameModeToggleGroupLst.Add(toggle);
  }

  sc->colourfulOkToggle = b.ToggleWith("colourfulOkToggle", page, {left + kSmallToggleSize.x * 0.5f, kSettingsRowY[3]},
                                       kSmallToggleSize, nullptr);
  // This toggle has no group, so it clicks both when switched on and when switched off.
  sc->colourfulOkToggle->onValueChanged = [sc](bool) { sc->ToogleClickAudio(); };

  auto bgHolder = b.UI("bgColorToggleGroup", page, {0.0f, kSettingsRowY[4]}, {0.0f, 0.0f});
  sc->bgColorToggleGroup = bgHolder->AddComponent<ToggleGroup>();
  // Each toggle takes 86 units plus a gap of 6, which puts the first centre at -157. For k = 9 the
  // centre is 671 and the right edge 714, still inside the page's 750.
  for (int k = 0; k < TableGeometry::kBackgrounds; ++k) {
    // Named by the background's number; its picture shows the background's colour.
    auto toggle = b.ToggleWith(
        std::to_string(k + 1), page,
        {left + kSmallToggleSize.x * (0.5f + static_cast<float>(k)) + 6.0f * static_cast<float>(k), kSettingsRowY[4]},
        kSmallToggleSize, sc->bgColorToggleGroup);
    auto swatch = toggle->gameObject->AddComponent<Image>();
    // The colour is read from the material once, while the page is built, so BuildTableObjects has
    // to have filled the backgrounds by then.
    swatch->color = layout.backgrounds[static_cast<std::size_t>(k)]->color;
    toggle->onValueChanged = click;
    sc->bgColorLst.Add(toggle);
  }

  sc->messageTxt = b.Label("messageTxt", page, kMessageAt, kMessageSize);
  b.ButtonWith(
      "settingSaweBtn", page, kSaveAt, kSaveSize, [sc] { sc->SaveSettings(); }, &tl.settingSaweBtnTxt,
      "settingSaweBtnTxt");
  // The link's click goes to ButtonControl, while its label is kept by SettingsControl.
  b.ButtonWith(
      "privacyPolicyBtn", page, {-kLinkX, kSaveAt.y}, kLinkSize, [bc] { bc->PrivacyPolicyClick(); },
      &sc->privacyPolicyLnk, "privacyPolicyLnk");
  b.ButtonWith(
      "termsBtn", page, {kLinkX, kSaveAt.y}, kLinkSize, [bc] { bc->TermsClick(); }, &sc->termsLnk, "termsLnk");
}

// Builds one row per seat: caption, name field, and a picker between two arrows. Each arrow has a
// method of its own in ButtonControl, which is why the handlers come from tables and not from one
// function with a seat number.
void BuildNamesPage(Builder& b, Ref<GameObject> page, Ref<SettingsControl> sc, Ref<ButtonControl> bc,
                    TextLanguage& tl) {
  Ref<Text>* captions[4] = {&sc->player1NameTxt, &sc->player2NameTxt, &sc->player3NameTxt, &sc->player4NameTxt};
  Ref<InputField>* inputs[4] = {&sc->inputPlayer1Name, &sc->inputPlayer2Name, &sc->inputPlayer3Name,
                                &sc->inputPlayer4Name};
  Ref<GameObject>* pickers[4] = {&sc->avatar1, &sc->avatar2, &sc->avatar3, &sc->avatar4};
  // Both controls point to the same picker objects: ButtonControl changes the avatar through its
  // arrows, and SettingsControl has the same object at hand.
  Ref<GameObject>* bcPickers[4] = {&bc->avatar1, &bc->avatar2, &bc->avatar3, &bc->avatar4};
  std::function<void()> previous[4] = {[bc] { bc->previousBtn1Click(); }, [bc] { bc->previousBtn2Click(); },
                                       [bc] { bc->previousBtn3Click(); }, [bc] { bc->previousBtn4Click(); }};
  std::function<void()> next[4] = {[bc] { bc->nextBtn1Click(); }, [bc] { bc->nextBtn2Click(); },
                                   [bc] { bc->nextBtn3Click(); }, [bc] { bc->nextBtn4Click(); }};
  for (int s = 0; s < 4; ++s) {
    std::string n = std::to_string(s + 1);
    float y = kNameRowY[s];
    *captions[s] = b.Label("player" + n + "NameTxt", page, {kCaptionX, y}, kCaptionSize, Text::Align::Right);
    *inputs[s] = b.Field("inputPlayer" + n + "Name", page, {kControlX, y}, kInputSize);
    auto picker = b.Picker("avatar" + n, page, {kPickerX, y}, kPickerSize);
    // Every seat starts with the first avatar. WireAvatars must have run, or the list would have
    // no first entry.
    picker->GetComponent<SpriteRenderer>()->sprite = bc->spLst[0];
    *pickers[s] = picker;
    *bcPickers[s] = picker;
    // Reused for both arrows: ButtonWith overwrites it each time, so the sign has to be set right
    // after each call.
    Ref<Text> arrow;
    b.ButtonWith("previousBtn" + n, page, {kPickerX - kArrowOffset, y}, kArrowSize, previous[s], &arrow,
                 "previousBtn" + n + "Txt");
    arrow->text = "<";
    b.ButtonWith("nextBtn" + n, page, {kPickerX + kArrowOffset, y}, kArrowSize, next[s], &arrow, "nextBtn" + n + "Txt");
    arrow->text = ">";
  }
  sc->messageTxt1 = b.Label("messageTxt1", page, kMessageAt, kMessageSize);
  b.ButtonWith(
      "namesSaweBtn", page, kSaveAt, kSaveSize, [sc] { sc->SaveNames(); }, &tl.namesSaweBtnTxt, "namesSaweBtnTxt");
}

// The nine lines get only their place and object name here; their fields in SettingsControl are
// where the words go in.
void BuildRulesPage(Builder& b, Ref<GameObject> page, Ref<SettingsControl> sc) {
  Ref<Text>* rules[9] = {&sc->rulesTxt1, &sc->rulesTxt2, &sc->rulesTxt3, &sc->rulesTxt4, &sc->rulesTxt5,
                         &sc->rulesTxt6, &sc->rulesTxt7, &sc->rulesTxt8, &sc->rulesTxt9};
  for (int i = 0; i < 9; ++i)
    *rules[i] = b.Label("rulesTxt" + std::to_string(i + 1), page,
                        {0.0f, kRulesTopY - kRulesStep * static_cast<float>(i)}, kLineSize, Text::Align::Left);
}

void BuildHowToPlayPage(Builder& b, Ref<GameObject> page, Ref<SettingsControl> sc, Ref<ButtonControl> bc) {
  // Pages slide in from the right, so the pager cuts them to itself.
  page->uiRect->clipChildren = true;
  // Seven pages of four lines make 28. The order here must follow the numbers in the names,
  // because the loop below addresses the fields by position.
  Ref<Text>* lines[28] = {&sc->howToPlayTxt1,  &sc->howToPlayTxt2,  &sc->howToPlayTxt3,  &sc->howToPlayTxt4,
                          &sc->howToPlayTxt5,  &sc->howToPlayTxt6,  &sc->howToPlayTxt7,  &sc->howToPlayTxt8,
                          &sc->howToPlayTxt9,  &sc->howToPlayTxt10, &sc->howToPlayTxt11, &sc->howToPlayTxt12,
                          &sc->howToPlayTxt13, &sc->howToPlayTxt14, &sc->howToPlayTxt15, &sc->howToPlayTxt16,
                          &sc->howToPlayTxt17, &sc->howToPlayTxt18, &sc->howToPlayTxt19, &sc->howToPlayTxt20,
                          &sc->howToPlayTxt21, &sc->howToPlayTxt22, &sc->howToPlayTxt23, &sc->howToPlayTxt24,
                          &sc->howToPlayTxt25, &sc->howToPlayTxt26, &sc->howToPlayTxt27, &sc->howToPlayTxt28};
  Ref<GameObject>* pages[7] = {&bc->howToPlayPnl1, &bc->howToPlayPnl2, &bc->howToPlayPnl3, &bc->howToPlayPnl4,
                               &bc->howToPlayPnl5, &bc->howToPlayPnl6, &bc->howToPlayPnl7};
  for (int p = 0; p < 7; ++p) {
    auto howPage = b.UI("howToPlayPnl" + std::to_string(p + 1), page, kHowPageCentre, kHowPageSize);
    // Only the first page starts visible; the others wait inactive in the same place.
    howPage->SetActive(p == 0);
    *pages[p] = howPage;
    for (int l = 0; l < 4; ++l) {
      // Lines are numbered through all pages from 1: page index 2 and line index 1 give 2 x 4 + 1
      // + 1 = 10, stored at lines[9].
      int n = p * 4 + l + 1;
      *lines[n - 1] = b.Label("howToPlayTxt" + std::to_string(n), howPage, {0.0f, kHowLineY[l]}, kLineSize);
    }
  }
  Ref<Text> arrow;
  b.ButtonWith(
      "previousBtn", page, kPagerAt[0], kArrowSize, [bc] { bc->previousBtnClick(); }, &arrow, "previousBtnTxt");
  arrow->text = "<";
  b.ButtonWith(
      "nextBtn", page, kPagerAt[1], kArrowSize, [bc] { bc->nextBtnClick(); }, &arrow, "nextBtnTxt");
  arrow->text = ">";
}

void BuildStatisticsPage(Builder& b, Ref<GameObject> page, Ref<SettingsControl> sc) {
  // Titles start at column 1, since column 0 holds the players' names and has no heading.
  sc->titleFirstTxt = b.Label("titleFirstTxt", page, {kStatColumnX[1], kStatTitleY}, kStatCellSize);
  sc->titleSecondTxt = b.Label("titleSecondTxt", page, {kStatColumnX[2], kStatTitleY}, kStatCellSize);
  sc->titleThirdTxt = b.Label("titleThirdTxt", page, {kStatColumnX[3], kStatTitleY}, kStatCellSize);
  sc->titleTotalScoreTxt = b.Label("titleTotalScoreTxt", page, {kStatColumnX[4], kStatTitleY}, kStatCellSize);
  // Row is the player and column the value, in the same order as kStatColumnX and the name endings
  // in cells. Row 1, column 2 is thus "player2SecondTxt", under the second title.
  Ref<Text>* rows[4][5] = {
      {&sc->player1NameTxt1, &sc->player1FirstTxt, &sc->player1SecondTxt, &sc->player1ThirdTxt,
       &sc->player1TotolScoreTxt1},
      {&sc->player2NameTxt1, &sc->player2FirstTxt, &sc->player2SecondTxt, &sc->player2ThirdTxt,
       &sc->player2TotolScoreTxt1},
      {&sc->player3NameTxt1, &sc->player3FirstTxt, &sc->player3SecondTxt, &sc->player3ThirdTxt,
       &sc->player3TotolScoreTxt1},
      {&sc->player4NameTxt1, &sc->player4FirstTxt, &sc->player4SecondTxt, &sc->player4ThirdTxt,
       &sc->player4TotolScoreTxt1},
  };
  const char* cells[5] = {"NameTxt1", "FirstTxt", "SecondTxt", "ThirdTxt", "TotolScoreTxt1"};
  Ref<GameObject>* avatars[4] = {&sc->statisticsPnlAvatar1, &sc->statisticsPnlAvatar2, &sc->statisticsPnlAvatar3,
                                 &sc->statisticsPnlAvatar4};
  for (int s = 0; s < 4; ++s) {
    std::string n = std::to_string(s + 1);
    auto avatar = b.UI("statisticsPnlAvatar" + n, page, {kStatAvatarX, kStatRowY[s]}, kPickerSize);
    // A plain picture is enough here, unlike on the names page, and it is kept from catching
    // touches as it has no click of its own.
    avatar->AddComponent<Image>()->raycastTarget = false;
    *avatars[s] = avatar;
    for (int c = 0; c < 5; ++c)
      *rows[s][c] = b.Label("player" + n + cells[c], page, {kStatColumnX[c], kStatRowY[s]},
                            c == 0 ? kStatNameSize : kStatCellSize, c == 0 ? Text::Align::Left : Text::Align::Center);
  }
}

// The panel itself must already exist under its name. Tabs and pages use the same order, so the
// page left active in the loop belongs to the tab that BuildTabs gave the selected picture.
void BuildSettingsPanel(Builder& b, Ref<ButtonControl> bc, Ref<SettingsControl> sc, TextLanguage& tl,
                        TableLayout& layout) {
  auto panel = b.scene.FindByName("settingsPnl");
  BuildTabs(b, panel, bc, tl);
  const char* pageNames[5] = {"settingsPnl1", "namesPnl", "rulesPnl", "howToPlayPnl", "statisticsPnl"};
  Ref<GameObject>* pages[5] = {&bc->settingsPnl1, &bc->namesPnl, &bc->rulesPnl, &bc->howToPlayPnl, &bc->statisticsPnl};
  for (int i = 0; i < 5; ++i) {
    *pages[i] = b.UI(pageNames[i], panel, kPageCentre, kPageSize);
    (*pages[i])->SetActive(i == 0);
  }
  // The page builders come after the loop because they use the page objects that the loop stored
  // in ButtonControl.
  BuildSettingsPage(b, bc->settingsPnl1, sc, bc, tl, layout);
  BuildNamesPage(b, bc->namesPnl, sc, bc, tl);
  BuildRulesPage(b, bc->rulesPnl, sc);
  BuildHowToPlayPage(b, bc->howToPlayPnl, sc, bc);
  BuildStatisticsPage(b, bc->statisticsPnl, sc);
}

// The suggestions' controls on the panels' share and other-games panels.
void WireSuggestions(Builder& b, Scene& scene, Ref<ButtonControl> bc) {
  // Replaces the handler of a button that the panels have already made. A name that is not in the
  // scene can't be used here, as the result is not tested.
  auto bind = [&](const std::string& name, std::function<void()> handler) {
    scene.FindByName(name)->GetComponent<Button>()->onClick = std::move(handler);
  };
  bind("giveUsRatePnlBtn", [bc] { bc->RateTheGameBtnClick(); });
  bind("giveUsRatePnlBtn1", [bc] { bc->LaterRateTheGameBtnClick(); });
  auto rate = scene.FindByName("giveUsRatePnl");
  // The close button is placed from the panel's real size, so it stays in the top right corner if
  // the panel is resized. A panel of 1100 x 560 puts it at (550 - 60, 280 - 60) = (490, 220).
  Vector2 rateSize = rate->uiRect->size;
  Ref<Text> x;
  b.ButtonWith(
      "closeGiveUsRatePnlBtn", rate,
      {rateSize.x * 0.5f - TablePanelsLayout::kCloseInset, rateSize.y * 0.5f - TablePanelsLayout::kCloseInset},
      TablePanelsLayout::kCloseButtonSize, [bc] { bc->CloseGiveUsRatePnlBtnClick(); }, &x, "closeGiveUsRatePnlBtnTxt");
  x->text = "X";
  bc->spStar1 = scene.CreateSprite("star1", PictureKeys::starOn);
  bc->spStar2 = scene.CreateSprite("star2", PictureKeys::starOff);
  // Stars count from 1, as StarBtnClick expects the number of the star; in starImgLst the same
  // star has index i - 1. The first is at -240 and the fifth at 240.
  for (int i = 1; i <= 5; ++i) {
    auto star = b.UI("starBtn" + std::to_string(i), rate, {kStarFirstX + kStarStep * static_cast<float>(i - 1), kStarY},
                     kStarSize);
    auto picture = star->AddComponent<Image>();
    // All five stars start with the unlit picture.
    picture->sprite = bc->spStar2;
    // The number is captured by value. A reference to i would be dangling by the time a star is
    // clicked.
    star->AddComponent<Button>()->onClick = [bc, i] { bc->StarBtnClick(i); };
    bc->starImgLst.Add(picture);
  }

  bind("ulvano", [bc] { bc->OtherOurGamesPnlUlvanoBtnClick(); });
  bind("pellora", [bc] { bc->OtherOurGamesPnlPelloraBtnClick(); });
  bind("quenzo", [bc] { bc->OtherOurGamesPnlQuenzoBtnClick(); });
  bind("ravisk", [bc] { bc->OtherOurGamesPnlRaviskBtnClick(); });
  bind("sorvane", [bc] { bc->OtherOurGamesPnlSorvaneBtnClick(); });
  bind("tiberly", [bc] { bc->OtherOurGamesPnlTiberlyBtnClick(); });
  // Neither later nor never-ask records a choice; both only close the panel.
  bind("suggestionNeverBtn", [bc] { bc->CloseOurGamesPnlBtnClick(); });
  bind("suggestionLaterBtn", [bc] { bc->CloseOurGamesPnlBtnClick(); });
  auto other = scene.FindByName("otherOurGamesPnl");
  Vector2 otherSize = other->uiRect->size;
  b.ButtonWith(
      "closeOtherOurGamesPnlBtn", other,
      {otherSize.x * 0.5f - TablePanelsLayout::kCloseInset, otherSize.y * 0.5f - TablePanelsLayout::kCloseInset},
      TablePanelsLayout::kCloseButtonSize, [bc] { bc->CloseOurGamesPnlBtnClick(); }, &x, "closeOtherOurGamesPnlBtnTxt");
  x->text = "X";
}

// For labels that the panels have made under fixed names. The object has to exist, because it is
// used at once.
Ref<Text> LabelNamed(Scene& scene, const std::string& name) { return scene.FindByName(name)->GetComponent<Text>(); }

}  // namespace

// The order of the steps counts: pictures are loaded into ButtonControl before the settings panel
// is built, as its tabs and pickers read those lists. Panels and layout have to be complete before
// the call.
void WireMenuComponents(Scene& scene, TableLayout& layout) {
  Builder b{scene, scene.CreateSprite("settingsToggleBox", PictureKeys::toggleOff),
            scene.CreateSprite("settingsToggleTick", PictureKeys::toggleOn)};

  auto buttons = scene.CreateObject("ButtonControl");
  auto bc = buttons->AddComponent<ButtonControl>();
  bc->buttonAS = buttons->AddComponent<AudioSource>();
  bc->buttonAS->clip = scene.CreateClip("click");
  WireAvatars(scene, *bc);
  // The index in this array is the index in spBtnLst: 0 to 2 are the plain tabs, 3 is the selected
  // settings tab and 4 another selected tab. BuildTabs relies on positions 1 and 3, so the order
  // can't be changed alone.
  const char* tabPictures[5] = {PictureKeys::tabSettings, PictureKeys::tabOther, PictureKeys::tabOther,
                                PictureKeys::tabSettingsSelected, PictureKeys::tabOtherSelected};
  for (int i = 0; i < 5; ++i) bc->spBtnLst.Add(scene.CreateSprite("tab" + std::to_string(i), tabPictures[i]));

  auto settings = scene.CreateObject("SettingsControl");
  auto sc = settings->AddComponent<SettingsControl>();
  auto tl = scene.CreateObject("TextLanguage")->AddComponent<TextLanguage>();
  BuildSettingsPanel(b, bc, sc, *tl, layout);
  // Each of these 3D buttons exists twice at the same place, and SettingsControl receives both
  // copies of each.
  sc->reOrderSerial = layout.reOrderSerialBtn;
  sc->reOrderSerial1 = layout.reOrderSerialBtn1;
  sc->reOrderTwin = layout.reOrderTwinBtn;
  sc->reOrderTwin1 = layout.reOrderTwinBtn1;
  sc->goToTwinBtn = layout.goToTwinBtn;
  sc->goToTwinBtn1 = layout.goToTwinBtn1;

  // These texts belong to panels built elsewhere, so they are looked up by object name; a renamed
  // label must be renamed here as well.
  tl->pauseTxt = LabelNamed(scene, "pauseTxt");
  tl->pauseTxt1 = LabelNamed(scene, "pauseTxt1");
  tl->pauseTxt2 = LabelNamed(scene, "pauseTxt2");
  tl->playBtnTxt = LabelNamed(scene, "playBtnTxt");
  tl->stonesAreGoneTxt = LabelNamed(scene, "stonesAreGoneTxt");
  tl->reDistributionBtnTxt = LabelNamed(scene, "reDistributionBtnTxt");
  tl->newAGameBtnTxt = LabelNamed(scene, "newAGameBtnTxt");
  tl->finishContinueBtnTxt = LabelNamed(scene, "finishContinueBtnTxt");
  tl->finishNewAGameBtnTxt = LabelNamed(scene, "finishNewAGameBtnTxt");
  tl->betPnlPlayBtnTxt = LabelNamed(scene, TablePanelsNames::kBetPlayBtnTxt);

  auto background = scene.CreateObject("SetBackground")->AddComponent<SetBackground>();
  background->background = layout.table;
  Ref<Material>* materials[10] = {&background->background1Mt, &background->background2Mt, &background->background3Mt,
                                  &background->background4Mt, &background->background5Mt, &background->background6Mt,
                                  &background->background7Mt, &background->background8Mt, &background->background9Mt,
                                  &background->background10Mt};
  // SetBackground has ten separate fields, so the count is fixed here and the layout must hold at
  // least ten backgrounds. Entry k goes to the field numbered k + 1, in line with the toggles on
  // the settings page.
  for (std::size_t k = 0; k < 10; ++k) *materials[k] = layout.backgrounds[k];

  auto sound = scene.CreateObject("SoundControl")->AddComponent<SoundControl>();
  sound->soundBtn = layout.soundBtn;
  sound->imgOpen = scene.CreateSprite("soundOn", PictureKeys::soundOn);
  sound->imgClose = scene.CreateSprite("soundOff", PictureKeys::soundOff);
  // The button starts with the picture for sound on, and needs one at once because it has no
  // symbol label.
  layout.soundBtn->GetComponent<Image>()->sprite = sound->imgOpen;

  auto cameraPos = scene.CreateObject("SetCameraPos")->AddComponent<SetCameraPos>();
  // The camera and the left marker come from the layout, so BuildTableObjects must have made them.
  cameraPos->cam = layout.camera->GetComponent<Camera>();
  cameraPos->left = layout.leftMarker;
  scene.CreateObject("SetOrientation")->AddComponent<SetOrientation>();

  // The menu row was built without handlers; its buttons get them here, once ButtonControl exists.
  // Each handler keeps its own reference to that control.
  layout.startNewGameBtn->GetComponent<Button>()->onClick = [bc] { bc->startNewGameBtnClick(); };
  layout.reDistributionAgainBtn->GetComponent<Button>()->onClick = [bc] { bc->ReDistributionAgainBtnClick(); };
  layout.settingsBtn1->GetComponent<Button>()->onClick = [bc] { bc->settingsBtn1Click(); };
  layout.soundBtn->GetComponent<Button>()->onClick = [bc] { bc->soundBtnClick(); };
  layout.otherOurGamesBtn->GetComponent<Button>()->onClick = [bc] { bc->otherOurGamesBtnClick(); };
  bc->extraGoldBg = scene.FindByName(TablePanelsNames::kExtraGoldBg);

  // The panels' and the result panel's controls that are the menu's.
  scene.FindByName(TablePanelsNames::kReDistributionAgainBtn)->GetComponent<Button>()->onClick = [bc] {
    bc->dealAgainBtnClick();
  };
  scene.FindByName(TablePanelsNames::kPausePnlPlayBtn)->GetComponent<Button>()->onClick = [bc] { bc->playBtnClick(); };
  scene.FindByName(TablePanelsNames::kRewardedBtn1)->GetComponent<Button>()->onClick = [bc] { bc->rewardedBtnClick(); };
  // The result panel's new game after a game's end.
  scene.FindByName("newAGameBtn")->GetComponent<Button>()->onClick = [bc] { bc->newAGameBtnClick(); };
  WireSuggestions(b, scene, bc);
}
