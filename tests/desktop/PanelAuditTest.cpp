#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DesktopFixture.h"
#include "menus/ButtonControl.h"
#include "menus/PanelControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/PlayManager.h"
#include "scenes/GameScenes.h"
#include "scenes/TableLayout.h"
#include "scenes/TablePanelsLayout.h"
#include "services/FirebaseDeviceControl.h"
#include "services/NotificationManager.h"
#include "tiles/StoneManager.h"

namespace {

// The least contrast a label may have with what lies under it (WCAG's figure for large text).
constexpr double kLeastContrast = 3.0;

// WCAG relative luminance of one sRGB pixel.
double Luminance(Uint32 argb) {
  auto linear = [](Uint32 channel) {
    double c = static_cast<double>(channel & 0xFFu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(argb >> 16) + 0.7152 * linear(argb >> 8) + 0.0722 * linear(argb);
}

Uint32 PixelOf(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// How a label reads: the contrast between its glyphs' cores (the pixels its drawing changed the
// most) and what the same pixels show without it. Zero when drawing it changed nothing.
double ContrastOfText(SDL_Surface* with, SDL_Surface* without, const SDL_Rect& area) {
  struct Changed {
    double text, under, change;
  };
  std::vector<Changed> changed;
  double most = 0.0;
  for (int y = std::max(0, area.y); y < std::min(with->h, area.y + area.h); ++y)
    for (int x = std::max(0, area.x); x < std::min(with->w, area.x + area.w); ++x) {
      if (PixelOf(with, x, y) == PixelOf(without, x, y)) continue;
      double text = Luminance(PixelOf(with, x, y)), under = Luminance(PixelOf(without, x, y));
      changed.push_back({text, under, std::abs(text - under)});
      most = std::max(most, std::abs(text - under));
    }
  std::vector<double> text, under;
  for (const Changed& c : changed)
    if (c.change >= 0.75 * most) text.push_back(c.text), under.push_back(c.under);
  if (text.size() < 3) return 0.0;
  double a = Median(text), b = Median(under);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool TakesPresses(const GameObject& o) {
  return o.GetComponent<Button>() || o.GetComponent<Toggle>() || o.GetComponent<InputField>();
}

bool Shown(const GameObject& o) {
  Vector3 s = o.HierarchyScale();
  return o.activeInHierarchy() && s.x != 0.0f && s.y != 0.0f;
}

class PanelAudit;

struct PanelRow {
  const char* name;
  // Brings the panel up the way a player does where there is a quick way, and returns it.
  std::function<Ref<GameObject>(PanelAudit&)> open;
};

void PrintTo(const PanelRow& row, std::ostream* out) { *out << row.name; }

// The table's host and its panels in the real renderer.
class TablePanels : public DesktopFixture {
 public:
  using DesktopFixture::app;
  using DesktopFixture::RunFrames;
  using DesktopFixture::Start;

  ~TablePanels() override {
    Time::SetTimeScale(1.0f);
    FirebaseDeviceControl::deviceName1.reset();
    FirebaseDeviceControl::deviceModel1.reset();
    FirebaseDeviceControl::appv = 0;
    FirebaseDeviceControl::authOk = false;
  }

  Scene& ActiveScene() { return *app->engine().ActiveScene(); }
  Ref<GameObject> Named(const std::string& name) {
    auto o = ActiveScene().FindByName(name);
    if (!o) ADD_FAILURE() << "no object named " << name;
    return o;
  }
  static PanelControl& Host() { return *PanelControl::panelControl; }

  // The game in English, online, on a table whose first hand is dealt and in play, started with
  // the bet panel's play control.
  void DealtTable() {
    DesktopApp& desktop = Start(BuildGameScene);
    DeviceFacts& device = desktop.engine().GetServices().GetDeviceFacts();
    device.SetSystemLanguage("English");
    device.SetReachability([] { return true; });
    desktop.LoadScene(2);
    RunFrames(30);
    ClickControl(TablePanelsNames::kBetPlayBtn);
    for (int i = 0; i < 300 && !StartTheGame::startTheGame->gameState; ++i) RunFrames(1);
    ASSERT_TRUE(StartTheGame::startTheGame->gameState) << "the first hand is in play";
  }

  // A press and release of the mouse at a window point, as SDL reports them.
  void ClickAt(SDL_FPoint at) {
    PushMotion(at);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    RunFrames(1);
    PushButton(SDL_MOUSEBUTTONUP, at);
    RunFrames(1);
  }
  void ClickControl(const std::string& name) {
    Vector2 centre, size;
    ASSERT_TRUE(Canvas::CanvasRect(*Named(name), centre, size)) << name;
    ClickAt(app->ScreenToWindow(Canvas::CanvasToScreen(centre)));
  }

  // Frames until the panel has finished scaling in.
  Ref<GameObject> WhenUp(Ref<GameObject> panel) {
    for (int i = 0; i < 120 && (Tweens::IsTweening(panel) || panel->transform.localScale.x != 1.0f); ++i) RunFrames(1);
    EXPECT_EQ(panel->transform.localScale.x, 1.0f) << panel->name << " scaled in";
    return panel;
  }

  // Where an element came in the last frame's drawing; -1 when it drew nothing.
  int DrawnAt(const Ref<GameObject>& element) {
    const auto& drawn = app->Drawing().CanvasDrawnInOrder();
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i].element == element.Get()) return static_cast<int>(i);
    return -1;
  }
};

class PanelAudit : public TablePanels, public ::testing::WithParamInterface<PanelRow> {
 public:
  // The three checks on what the renderer drew with the panel up.
  void Audit(Ref<GameObject> panel) {
    const std::string row = GetParam().name;
    if (const char* dir = std::getenv("OKEY_SCREENSHOT_DIR"); dir && *dir)
      app->SaveScreenshot(std::filesystem::path(dir) / ("panel-" + row + ".png"));
    SurfacePtr with = app->Capture();
    const auto drawn = app->Drawing().CanvasDrawnInOrder();
    std::unordered_set<const GameObject*> own;
    for (GameObject* o : panel->Subtree()) own.insert(o);

    const int at = DrawnAt(panel);
    ASSERT_GE(at, 0) << row << ": the panel is drawn";
    const SDL_Rect panelRect = drawn[static_cast<std::size_t>(at)].rect;
    for (auto later = drawn.begin() + at + 1; later != drawn.end(); ++later)
      if (!own.count(later->element) && SDL_HasIntersection(&later->rect, &panelRect))
        ADD_FAILURE() << row << ": " << later->element->name << " is drawn over the panel";

    Scene* active = app->engine().ActiveScene();
    for (GameObject* o : panel->Subtree()) {
      if (!TakesPresses(*o) || !Shown(*o)) continue;
      Vector2 centre, size;
      ASSERT_TRUE(Canvas::CanvasRect(*o, centre, size));
      GameObject* top = Canvas::TopmostAt(active, app->engine().PersistentScene(), Canvas::CanvasToScreen(centre));
      EXPECT_EQ(top, o) << row << ": " << o->name << " is not the topmost at its centre ("
                        << (top ? top->name : std::string("nothing")) << " is)";
    }

    const float toPixels = static_cast<float>(with->w) / static_cast<float>(app->engine().screenWidth);
    for (GameObject* o : panel->Subtree()) {
      auto label = o->GetComponent<Text>();
      if (!label || label->text.empty() || label->color.a <= 0.0f || !Shown(*o)) continue;
      auto entry = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) { return d.element == o; });
      if (entry == drawn.end()) {
        ADD_FAILURE() << row << ": label " << o->name << " (\"" << label->text << "\") is not drawn";
        continue;
      }
      // Its rectangle and a line's height above and below, where wrapped text runs over.
      const SDL_Rect r = entry->rect;
      SDL_Rect area{static_cast<int>(std::floor(static_cast<float>(r.x) * toPixels)) - 2,
                    static_cast<int>(std::floor(static_cast<float>(r.y - r.h) * toPixels)),
                    static_cast<int>(std::ceil(static_cast<float>(r.w) * toPixels)) + 4,
                    static_cast<int>(std::ceil(static_cast<float>(3 * r.h) * toPixels))};
      const float alpha = label->color.a;
      label->color.a = 0.0f;
      SurfacePtr without = app->Capture();
      label->color.a = alpha;
      const double contrast = ContrastOfText(with.get(), without.get(), area);
      EXPECT_GE(contrast, kLeastContrast) << row << ": label " << o->name << " (\"" << label->text << "\")"
                                          << (contrast == 0.0 ? " cannot be seen" : " reads too faintly");
    }
  }
};

Ref<GameObject> OpenedTab(PanelAudit& t, const char* tab) {
  t.DealtTable();
  t.ClickControl("settingsBtn1");
  t.WhenUp(PanelAudit::Host().settingsPnl);
  t.ClickControl(tab);
  t.RunFrames(2);
  return PanelAudit::Host().settingsPnl;
}

// The double-the-win offer, reached from the win panel's double control.
Ref<GameObject> OpenedOffer(PanelAudit& t) {
  t.DealtTable();
  PanelAudit::Host().OpenWinPnl(500);
  t.WhenUp(PanelAudit::Host().winPnl);
  t.ClickControl(TablePanelsNames::kWinPnlDoubleBtn);
  return t.WhenUp(PanelAudit::Host().adsPnl1);
}

const PanelRow kRows[] = {
    {"bet",
     [](PanelAudit& t) {
       // The menu's new game over a hand in play: the loading panel, then the chooser.
       t.DealtTable();
       t.ClickControl("startNewGameBtn");
       for (int i = 0; i < 120 && PanelAudit::Host().loadingPnl->transform.localScale.x != 0.0f; ++i) t.RunFrames(1);
       return t.WhenUp(PanelAudit::Host().betPnl);
     }},
    {"loading",
     [](PanelAudit& t) {
       // The menu's deal again holds the loading panel up for half a second in the human's turn.
       t.DealtTable();
       t.ClickControl("menuReDistributionAgainBtn");
       return t.WhenUp(PanelAudit::Host().loadingPnl);
     }},
    {"emptyPool",
     [](PanelAudit& t) {
       t.DealtTable();
       PanelAudit::Host().OpenContinueOrNewGamePnl(1);
       return t.WhenUp(PanelAudit::Host().continueOrNewGamePnl);
     }},
    {"doubleTheWinOffer", OpenedOffer},
    {"offerWithNoAdvertisement",
     [](PanelAudit& t) {
       Ref<GameObject> offer = OpenedOffer(t);
       t.ClickControl(TablePanelsNames::kRewardedBtn1);
       // The loading panel while an advertisement is looked for, then the offer's own message.
       t.RunFrames(60 * 3 + 30);
       EXPECT_EQ(PanelAudit::Host().loadingPnl->transform.localScale.x, 0.0f);
       return offer;
     }},
    {"secondOffer",
     [](PanelAudit& t) {
       // Nothing in the game opens it; shown the way the host shows a panel.
       t.DealtTable();
       auto offer = PanelAudit::Host().adsPnl;
       offer->SetAsLastSibling();
       offer->transform.localScale = {1.0f, 1.0f, 1.0f};
       return offer;
     }},
    {"extraOkeyHint",
     [](PanelAudit& t) {
       t.DealtTable();
       PanelAudit::Host().OpenPausePnl1();
       return t.WhenUp(PanelAudit::Host().pausePnl1);
     }},
    {"doublesConfirmation",
     [](PanelAudit& t) {
       // The rack's doubles button in the human's turn.
       t.DealtTable();
       t.ClickAt(t.app->WorldToWindow(TableGeometry::kGoToTwinButton));
       return t.WhenUp(PanelAudit::Host().continueOrCancelPnl);
     }},
    {"rate",
     [](PanelAudit& t) {
       t.DealtTable();
       PanelAudit::Host().OpenGiveUsRatePnl();
       return t.WhenUp(PanelAudit::Host().giveUsRatePnl);
     }},
    {"otherGames",
     [](PanelAudit& t) {
       t.DealtTable();
       t.ClickControl("otherOurGamesBtn");
       return t.WhenUp(PanelAudit::Host().otherOurGamesPnl);
     }},
    {"win",
     [](PanelAudit& t) {
       t.DealtTable();
       PanelAudit::Host().OpenWinPnl(500);
       return t.WhenUp(PanelAudit::Host().winPnl);
     }},
    {"result",
     [](PanelAudit& t) {
       t.DealtTable();
       PlayManager::playManager->winningPlayer();
       auto& sm = *StoneManager::stoneManager;
       PanelAudit::Host().OpenFinisPnl(
           1, sm.player1istakaTop.Count() ? sm.player1istakaTop[0] : sm.player1istakaBottom[0]);
       return t.WhenUp(PanelAudit::Host().finishPnl);
     }},
    {"dailyGift",
     [](PanelAudit& t) {
       t.DealtTable();
       t.ClickControl(TablePanelsNames::kOkeyGoldBtn);
       return t.WhenUp(PanelAudit::Host().giveGoldDailyPnl);
     }},
    {"settingsTab", [](PanelAudit& t) { return OpenedTab(t, "settingsBtn"); }},
    {"namesTab", [](PanelAudit& t) { return OpenedTab(t, "namesBtn"); }},
    {"rulesTab", [](PanelAudit& t) { return OpenedTab(t, "rulesBtn"); }},
    {"howToPlayTab", [](PanelAudit& t) { return OpenedTab(t, "howPlayBtn"); }},
    {"statisticsTab", [](PanelAudit& t) { return OpenedTab(t, "statisticsBtn"); }},
    {"memoryPause",
     [](PanelAudit& t) {
       t.DealtTable();
       PanelAudit::Host().OpenPausePnl();
       return t.WhenUp(PanelAudit::Host().pausePnl);
     }},
    {"forceUpdate",
     [](PanelAudit& t) {
       // Scene 0 with a lowest allowed version above the game's.
       DesktopApp& desktop = t.Start(BuildGameScene);
       Services& services = desktop.engine().GetServices();
       services.GetDeviceFacts().SetSystemLanguage("English");
       services.GetDeviceFacts().SetReachability([] { return true; });
       services.GetCloud().UpdateChildren("checkVersion", {{"version", std::int64_t{999999}}});
       EXPECT_TRUE(services.GetCloud().Drain(std::chrono::milliseconds(5000)));
       desktop.LoadScene(0);
       auto panel = t.Named("forceUpdatePnl");
       for (int i = 0; i < 300 && !panel->activeInHierarchy(); ++i) {
         EXPECT_TRUE(services.GetCloud().Drain(std::chrono::milliseconds(5000)));
         t.RunFrames(1);
       }
       EXPECT_TRUE(panel->activeInHierarchy()) << "the version gate holds the game";
       t.RunFrames(2);
       return panel;
     }},
};

// Each panel as the player meets it: its controls take the press at their centres, nothing
// else is drawn over it, and every label on it reads against what lies under it.
TEST_P(PanelAudit, ItsControlsAreOnTopNothingCoversItAndItsLabelsRead) {
  Ref<GameObject> panel = GetParam().open(*this);
  ASSERT_TRUE(panel) << GetParam().name;
  Audit(panel);
}

// The table's stacking: a panel the host opens comes over those showing, whichever was made
// first, and a notice slides in over all of them.
TEST_F(TablePanels, APanelOpenedLaterIsDrawnOverThoseShowingAndANoticeOverAll) {
  DealtTable();
  Host().OpenSettingsPnl();
  WhenUp(Host().settingsPnl);
  Host().OpenContinueOrNewGamePnl(1);  // made before the settings panel's pages
  WhenUp(Host().continueOrNewGamePnl);
  NotificationManager::notificationManager->ErrorMessage(1, "");
  RunFrames(30);
  app->Capture();
  auto banner = Named("notificationPnl");
  const int settings = DrawnAt(Host().settingsPnl), empty = DrawnAt(Host().continueOrNewGamePnl),
            notice = DrawnAt(banner);
  ASSERT_GE(settings, 0);
  EXPECT_GT(empty, settings) << "the panel opened later is drawn over the one showing";
  EXPECT_GT(notice, empty) << "the notice is drawn over every panel";
  const auto& drawn = app->Drawing().CanvasDrawnInOrder();
  const SDL_Rect& bannerRect = drawn[static_cast<std::size_t>(notice)].rect;
  EXPECT_TRUE(SDL_HasIntersection(&bannerRect, &drawn[static_cast<std::size_t>(empty)].rect))
      << "the notice shows over the panel";
}

// The columns of the picture where two captures differ.
std::pair<int, int> ColumnsChanged(SDL_Surface* a, SDL_Surface* b) {
  int first = a->w, last = -1;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (PixelOf(a, x, y) != PixelOf(b, x, y)) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

// The settings tab's gear and its label share the tab side by side, in both languages.
TEST_F(TablePanels, TheSettingsTabsGearLiesLeftOfItsLabel) {
  for (const char* language : {"English", "Turkish"}) {
    SCOPED_TRACE(language);
    DesktopApp& desktop = Start(BuildGameScene);
    desktop.engine().GetServices().GetDeviceFacts().SetSystemLanguage(language);
    desktop.LoadScene(2);
    RunFrames(30);
    ClickControl("settingsBtn1");
    WhenUp(Host().settingsPnl);
    auto& buttons = *ButtonControl::buttonControl;
    auto tab = buttons.settingsBtn->GetComponent<Image>();
    auto label = buttons.settingsBtnTxt;
    ASSERT_EQ(tab->sprite, buttons.spBtnLst[3]) << "the settings tab shows chosen, with its gear";
    SurfacePtr whole = app->Capture();
    tab->sprite = buttons.spBtnLst[4];  // the chosen look without the gear
    SurfacePtr noGear = app->Capture();
    tab->sprite = buttons.spBtnLst[3];
    label->color.a = 0.0f;
    SurfacePtr noLabel = app->Capture();
    label->color.a = 1.0f;
    const auto gear = ColumnsChanged(whole.get(), noGear.get());
    const auto ink = ColumnsChanged(whole.get(), noLabel.get());
    ASSERT_GE(gear.second, 0) << "the gear is drawn";
    ASSERT_GE(ink.second, 0) << "the label is drawn";
    EXPECT_LT(gear.second, ink.first) << "the gear ends at column " << gear.second << ", the label starts at "
                                      << ink.first;
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelAudit, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
