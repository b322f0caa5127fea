/*
 * Drives the settings panel through SDL's event queue, then checks both the scene's objects and
 * the pixels of a captured window. Each test starts with OpenSettings, which replaces the app with
 * one in the chosen language, loads the table and opens the panel. From there element names become
 * window rectangles through Find and WindowBox, and the same rectangles serve for aiming clicks
 * and for reading the picture. One test walks every tab in Turkish and English; the other follows
 * a typed name from the field to the preferences and the table.
 */
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"

namespace {

struct Rgb {
  // Channels run from 0 to 255 and are kept as int, so a difference between two of them can go
  // negative.
  int r, g, b;
};

// Expects 32-bit pixels with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x336699
// reads as 51, 102, 153. The pitch counts bytes, so the row is found on a byte pointer before the
// cast. Coordinates are not checked here; the caller keeps them on the surface.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
  auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
  Uint32 p = row[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white.
int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// A rectangle in window pixels.
struct Box {
  float left, top, right, bottom;
  bool Inside(const Box& outer) const {
    // One pixel of slack on each side lets fractional edges pass: a left edge of 99.2 still counts
    // as inside an outer edge of 100.
    return left >= outer.left - 1.0f && right <= outer.right + 1.0f && top >= outer.top - 1.0f &&
           bottom <= outer.bottom + 1.0f;
  }
};

// Pixels in a box that are not the given colour: text drawn there shows as anti-aliased ink.
int PixelsUnlike(SDL_Surface* s, const Box& box, Rgb colour) {
  int count = 0;
  // Both loops leave out the box's outermost pixels: a top of 10 and a bottom of 20 scan rows 11
  // to 19, so a border line there is not taken for ink.
  for (int y = static_cast<int>(box.top) + 1; y < static_cast<int>(box.bottom); ++y)
    for (int x = static_cast<int>(box.left) + 1; x < static_cast<int>(box.right); ++x) {
      // PixelAt reads memory without a bounds check, so parts of the box that hang off the surface
      // are skipped.
      if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
      // The threshold drops faint shading: against 242, 242, 242 a grey of 212 is exactly 90 away
      // and not counted, while 211 gives 93 and is.
      if (Distance(PixelAt(s, x, y), colour) > 90) ++count;
    }
  return count;
}

// Green has to lead red by more than 40 and blue by more than 20 and stay under 140: 20, 90, 50
// passes, while a brighter 30, 160, 60 does not.
bool TableGreen(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 20 && c.g < 140; }

struct Tab {
  // Name of the scene object to click. The tab's caption is looked up as this name plus "Txt", so
  // settingsBtn needs a settingsBtnTxt.
  const char* button;
  const char* buttonTurkish;
  const char* buttonEnglish;
  // A few labels of the page with their text in each language.
  std::vector<std::tuple<const char*, std::string, std::string>> labels;
};

// Names must match the scene's objects, and texts are compared exactly, down to the space before a
// colon and the one after it in "How to play : ".
const std::vector<Tab>& Tabs() {
  static const std::vector<Tab> tabs = {
      {"settingsBtn",
       "Ayarlar",
       "Settings",
       {{"deductFromTheNumberTxt", "Sayıdan düş :", "Deduct from number :"},
        {"gameSpeedTxt", "Oyun hızı :", "Game speed :"},
        {"bgColorTxt", "Arka plan :", "Background :"},
        {"settingSaweBtnTxt", "Kaydet", "Save"}}},
      {"namesBtn",
       "İsimler",
       "Names",
       {{"player1NameTxt", "Oyuncu 1 isim :", "Player 1 name :"},
        {"player4NameTxt", "Oyuncu 4 isim :", "Player 4 name :"},
        {"namesSaweBtnTxt", "Kaydet", "Save"}}},
      {"rulesBtn",
       "Kurallar",
       "Rules",
       {{"rulesTxt1", "Puan Sistemi :", "Score system :"},
        {"rulesTxt4", "Çifte bitme 4 puandır.", "Finishing in doubles is 4 points."},
        {"rulesTxt8", "Gösterge Kuralı :", "Indicator Rule :"}}},
      {"howPlayBtn",
       "Nasıl oynanır",
       "How to play",
       {{"howToPlayTxt1", "Nasıl oynanır :", "How to play : "},
        {"howToPlayTxt4", "Her bir dizi en az 3 taş olmalıdır.", "Each set must have at least 3 tiles."}}},
      {"statisticsBtn",
       "İstatistikler",
       "Statistics",
       {{"titleFirstTxt", "Birincilik", "First"},
        {"titleThirdTxt", "Üçüncülük", "Third"},
        {"player2NameTxt1", "Oyuncu 2", "Player 2"}}},
  };
  return tabs;
}

class DesktopSettings : public DesktopFixture {
 protected:
  // The settings panel's element of that name before any other: the result panel reuses some
  // of its names.
  Ref<GameObject> Find(const std::string& name) {
    Scene& scene = *app->engine().ActiveScene();
    for (const auto& o : scene.Objects()) {
      if (o->name != name) continue;
      // The walk starts at the parent, so the search covers what lies below settingsPnl at any
      // depth but not the panel object itself.
      for (GameObject* up = o->transform.parent; up; up = up->transform.parent)
        if (up->name == "settingsPnl") return Ref<GameObject>(o.get());
    }
    // Names with no match below the panel, such as settingsBtn1 on the menu, are searched for in
    // the whole scene. A name found nowhere records a failure and gives an empty reference, which
    // callers check before use where they must go on.
    auto element = scene.FindByName(name);
    EXPECT_TRUE(element) << name;
    return element;
  }

  Box WindowBox(const std::string& name) {
    Vector2 centre, size;
    auto element = Find(name);
    if (!element || !Canvas::CanvasRect(*element, centre, size)) {
      ADD_FAILURE() << "no rectangle for " << name;
      return {};
    }
    SDL_FPoint a = app->ScreenToWindow(Canvas::CanvasToScreen({centre.x - size.x * 0.5f, centre.y + size.y * 0.5f}));
    SDL_FPoint b = app->ScreenToWindow(Canvas::CanvasToScreen({centre.x + size.x * 0.5f, centre.y - size.y * 0.5f}));
    // Sorting the two converted corners keeps left below right and top below bottom, whichever way
    // the canvas and window axes point.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }

  SDL_FPoint Centre(const std::string& name) {
    Box b = WindowBox(name);
    return {(b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f};
  }

  // Takes window pixels. A frame runs between press and release so that the game sees them as two
  // separate steps, and two more let the click take effect before the caller checks anything.
  void Click(SDL_FPoint at) {
    PushMotion(at);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    RunFrames(1);
    PushButton(SDL_MOUSEBUTTONUP, at);
    RunFrames(2);
  }

  void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(app->Window());
    // The event holds a fixed-size buffer; the copy is cut to fit it and always ends in a zero
    // byte.
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }

  void Save(const std::string& file) {
    // Pictures are written just when the variable is set and not empty, so an ordinary run leaves
    // none behind.
    if (const char* dir = std::getenv("OKEY_SCREENSHOT_DIR"); dir && *dir)
      app->SaveScreenshot(std::filesystem::path(dir) / file);
  }

  // The table in the device's language with the bet panel put away, then the settings panel
  // opened by a click on the menu's control.
  void OpenSettings(const std::string& language) {
    // A store of its own for each language, so no name stored in one shows in the other.
    app.reset();
    DesktopOptions o = Options(BuildGameScene);
    o.dataDir = dataDir / language;
    std::filesystem::create_directories(o.dataDir);
    // The device's language as the desktop reads it, from the locale, when the app starts: the
    // table's pictured buttons take it then, the stored language when the scene loads.
    const char* before = std::getenv("LC_ALL");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    setenv("LC_ALL", language == "Turkish" ? "tr_TR.UTF-8" : "en_GB.UTF-8", 1);
    app = std::make_unique<DesktopApp>(o);
    // The app has read the locale by now, so the variable goes back to its former state before
    // anything else can fail and return early.
    if (saved.empty())
      unsetenv("LC_ALL");
    else
      setenv("LC_ALL", saved.c_str(), 1);
    DesktopApp& desktop = *app;
    // A failed ASSERT leaves this helper but not the test that called it, which is why callers
    // look at HasFatalFailure next.
    ASSERT_EQ(desktop.engine().GetServices().GetDeviceFacts().SystemLanguage(), language);
    desktop.LoadScene(2);
    RunFrames(10);
    PanelControl::panelControl->CloseBetPnl();
    RunFrames(30);
    Click(Centre("settingsBtn1"));
    RunFrames(30);  // the panel's scale-in
    ASSERT_TRUE(Find("settingsPnl")->activeInHierarchy());
  }

  static Rgb PanelColour(SDL_Surface* s, const Box& box) {
    // The panel's own colour: the middle pixel of its bottom margin, under the pages.
    return PixelAt(s, static_cast<int>((box.left + box.right) * 0.5f), static_cast<int>(box.bottom) - 4);
  }
};

TEST_F(DesktopSettings, EveryTabDrawsItsLabelsOnThePanelInBothLanguages) {
  for (const std::string language : {"Turkish", "English"}) {
    SCOPED_TRACE(language);
    OpenSettings(language);
    // Without the open panel, every lookup and click below would add misleading failures.
    if (HasFatalFailure()) return;
    const bool turkish = language == "Turkish";
    EXPECT_EQ(Preferences::GetString(PrefKeys::kLanguage), language);

    for (const Tab& tab : Tabs()) {
      SCOPED_TRACE(tab.button);
      Click(Centre(tab.button));
      RunFrames(5);
      // All pixel checks for this tab read this one picture, taken after the click has had its
      // frames to show the page.
      SurfacePtr shot = app->Capture();
      Save(std::string("settings-") + (turkish ? "tr-" : "en-") + tab.button + ".png");

      Box panel = WindowBox("settingsPnl");
      Rgb background = PanelColour(shot.get(), panel);
      EXPECT_GT(panel.right - panel.left, 1000.0f) << "the panel is open at its full size";

      // The tab's own caption with the page's labels.
      std::vector<std::tuple<std::string, std::string, std::string>> labels = {
          {std::string(tab.button) + "Txt", tab.buttonTurkish, tab.buttonEnglish}};
      for (const auto& [name, tr, en] : tab.labels) labels.emplace_back(name, tr, en);
      for (const auto& [labelName, tr, en] : labels) {
        SCOPED_TRACE(labelName);
        auto label = Find(labelName);
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->activeInHierarchy()) << "the label's page is the one shown";
        EXPECT_EQ(label->GetComponent<Text>()->text, turkish ? tr : en);
        Box at = WindowBox(labelName);
        EXPECT_TRUE(at.Inside(panel)) << "the label lies on the panel: " << at.left << "," << at.top << " - "
                                      << at.right << "," << at.bottom;
        // More than 40 pixels must stand out from the panel's colour, so a label with the right
        // text that is hidden or drawn in the background colour still fails.
        EXPECT_GT(PixelsUnlike(shot.get(), at, background), 40) << "text is drawn in the label's rectangle";
      }

      // Beside the panel the table shows.
      const SDL_FPoint outside[] = {{panel.left * 0.5f, 360.0f},
                                    {(panel.right + 1280.0f) * 0.5f, 300.0f},
                                    {640.0f, panel.bottom + (720.0f - panel.bottom) * 0.5f}};
      for (SDL_FPoint p : outside) {
        // Each point is judged by a 9 by 9 patch: of 81 pixels at least 41 must be table green, so
        // a little detail on the table does no harm.
        int green = 0, all = 0;
        for (int dy = -4; dy <= 4; ++dy)
          for (int dx = -4; dx <= 4; ++dx, ++all)
            if (TableGreen(PixelAt(shot.get(), static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy))) ++green;
        EXPECT_GT(green, all / 2) << "the table at " << p.x << "," << p.y;
      }
    }
    for (const auto& e : Debug::Errors()) ADD_FAILURE() << "error reported: " << e;
  }
}

TEST_F(DesktopSettings, ANameTypedOnTheKeyboardIsSavedAndShownAtTheTable) {
  OpenSettings("Turkish");
  if (HasFatalFailure()) return;
  Click(Centre("namesBtn"));
  RunFrames(5);
  auto field = Find("inputPlayer1Name")->GetComponent<InputField>();
  ASSERT_TRUE(Find("inputPlayer1Name")->activeInHierarchy());
  EXPECT_EQ(field->text, "Oyuncu 1");

  Click(Centre("inputPlayer1Name"));
  ASSERT_TRUE(field->focused) << "a click gives the field the focus";
  // Clear the default name as a player would, key by key.
  for (int i = 0; i < 12; ++i) {
    // Twelve presses outnumber the eight characters of "Oyuncu 1"; the last four reach an empty
    // field and must leave it empty.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app->Window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
  }
  RunFrames(1);
  EXPECT_EQ(field->text, "");
  // One event per character, as an input method sends them.
  for (const char* c : {"A", "y", "ş", "e", " ", "G", "ü", "l"}) PushText(c);
  RunFrames(2);
  // The letters ş and ü take two bytes each in UTF-8, so these eight characters are ten bytes and
  // must arrive whole.
  EXPECT_EQ(field->text, "Ayşe Gül");
  RunFrames(5);
  Save("names-typed.png");
  SurfacePtr typed = app->Capture();
  Box fieldBox = WindowBox("inputPlayer1Name");
  EXPECT_GT(PixelsUnlike(typed.get(), fieldBox, Rgb{242, 242, 242}), 40) << "the typed name is drawn in the field";

  // This one click has two effects checked below: the field loses focus, and the typed name is
  // stored and put on the table's label without reloading the scene.
  Click(Centre("namesSaweBtn"));
  EXPECT_FALSE(field->focused) << "a click elsewhere ends the edit";
  EXPECT_EQ(Preferences::GetString(PrefKeys::kName), "Ayşe Gül");
  EXPECT_EQ(StartTheGame::startTheGame->p1NameTxt->text, "Ayşe Gül");
  EXPECT_EQ(Find("messageTxt1")->GetComponent<Text>()->text, "Kaydedildi");

  Click(Centre("closeSettingsPnlBtn"));
  RunFrames(30);
  Save("names-on-table.png");
  SurfacePtr table = app->Capture();
  auto nameLabel = StartTheGame::startTheGame->p1NameTxt->gameObject;
  Box nameBox = WindowBox(nameLabel->name);
  EXPECT_TRUE(nameLabel->activeInHierarchy());
  // Looks for light ink directly, every channel above 200, rather than for a difference from a
  // known background as in the field above.
  int white = 0;
  for (int y = static_cast<int>(nameBox.top); y < static_cast<int>(nameBox.bottom); ++y)
    for (int x = static_cast<int>(nameBox.left); x < static_cast<int>(nameBox.right); ++x) {
      Rgb c = PixelAt(table.get(), x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
    }
  EXPECT_GT(white, 10) << "seat 1's name is drawn on the table";
  for (const auto& e : Debug::Errors()) ADD_FAILURE() << "error reported: " << e;
}

}  // namespace
