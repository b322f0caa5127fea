/*
 * Edits a player's name through SDL key and text events, then checks the field's text and cursor,
 * and where the caret appears on screen. The fixture opens the settings by mouse and leaves the
 * field focused, which the keys rely on. Keys are queued and handled when a frame runs. The caret
 * is found by comparing a picture from each half of its blink, so these checks depend on real time
 * as well as on frames.
 */
#include <algorithm>
#include <string>

#include "DesktopFixture.h"
#include "menus/PanelControl.h"
#include "menus/SettingsControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "scenes/GameScenes.h"

namespace {

// The names tab of the settings panel, opened with the mouse over the table; its first field
// holds "Ayşe" and has the focus from a click.
class DesktopTextField : public DesktopFixture {
 protected:
  void SetUp() override {
    Start(BuildGameScene).LoadScene(2);
    RunFrames(10);
    PanelControl::panelControl->CloseBetPnl();
    RunFrames(30);
    Click("settingsBtn1");
    RunFrames(30);
    Click("namesBtn");
    RunFrames(5);
    field = SettingsControl::settingsControl->inputPlayer1Name;
    // Four letters but five bytes in UTF-8, since ş takes two; this lets the tests tell letters
    // from bytes.
    field->text = "Ayşe";
    Click("inputPlayer1Name");
    ASSERT_TRUE(field->focused);
  }

  // An element's rectangle in window pixels: left, top, right, bottom.
  SDL_Rect WindowRect(const std::string& name) {
    auto element = app->engine().ActiveScene()->FindByName(name);
    Vector2 centre, size;
    EXPECT_TRUE(element && Canvas::CanvasRect(*element, centre, size)) << name;
    SDL_FPoint a = app->ScreenToWindow(Canvas::CanvasToScreen({centre.x - size.x * 0.5f, centre.y + size.y * 0.5f}));
    SDL_FPoint b = app->ScreenToWindow(Canvas::CanvasToScreen({centre.x + size.x * 0.5f, centre.y - size.y * 0.5f}));
    return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y)};
  }

  void Click(const std::string& name) {
    SDL_Rect r = WindowRect(name);
    SDL_FPoint at{(static_cast<float>(r.x) + static_cast<float>(r.w)) * 0.5f,
                  (static_cast<float>(r.y) + static_cast<float>(r.h)) * 0.5f};
    PushMotion(at);
    PushButton(SDL_MOUSEBUTTONDOWN, at);
    RunFrames(1);
    PushButton(SDL_MOUSEBUTTONUP, at);
    RunFrames(2);
  }

  // Queues a key press with no matching release. Several may be pushed before one frame and are
  // taken in order.
  void PushKey(SDL_Keycode key, SDL_Scancode code) const {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app->Window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  // Typed characters reach SDL programs as text events, apart from key presses. The copy is cut to
  // the event's fixed buffer, so pass short strings.
  void PushText(const char* utf8) const {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(app->Window());
    SDL_strlcpy(e.text.text, utf8, sizeof(e.text.text));
    SDL_PushEvent(&e);
  }

  // A fresh picture taken while the caret's blink is on, or off.
  SurfacePtr Shot(bool caretOn) {
    for (;;) {
      // Half-second phases, even ones with the caret on: 1200 ms is phase 2, on, and 1700 ms is
      // phase 3, off.
      const Uint32 phase = SDL_GetTicks() / 500u;
      if ((phase % 2u == 0u) == caretOn) {
        SurfacePtr shot = app->Capture();
        // A capture that ran past the phase's end may show either state, so it is dropped and the
        // wait starts again.
        if (SDL_GetTicks() / 500u == phase) return shot;
      }
      SDL_Delay(5);
    }
  }

  static Uint32 Pixel(SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  }
  static bool Dark(Uint32 argb) { return ((argb >> 16) & 0xFF) < 120 && ((argb >> 8) & 0xFF) < 120 && (argb & 0xFF) < 120; }

  // Starts out empty: any real column lowers first and raises last, and last still at -1 means
  // nothing was found.
  struct Columns {
    int first = 1 << 20;
    int last = -1;
  };
  // Where in the field the caret shows (the columns its blink changes) and where the letters' ink is.
  void CaretAndInk(Columns& caret, Columns& ink) {
    SurfacePtr on = Shot(true), off = Shot(false);
    // The middle rows, clear of the field's rounded ends, where every letter has ink.
    SDL_Rect r = WindowRect("inputPlayer1Name");
    const int middle = (r.y + r.h) / 2;
    for (int y = middle - 6; y <= middle + 6; ++y)
      for (int x = r.x + 4; x < r.w - 4; ++x) {
        Columns* c = nullptr;
        // The difference is tested first, so a dark caret pixel that blinks isn't taken for ink.
        if (Pixel(on.get(), x, y) != Pixel(off.get(), x, y))
          c = &caret;
        else if (Dark(Pixel(off.get(), x, y)))
          c = &ink;
        if (!c) continue;
        c->first = std::min(c->first, x);
        c->last = std::max(c->last, x);
      }
  }

  Ref<InputField> field;
};

TEST_F(DesktopTextField, TheEditingKeysWorkAtTheCursor) {
  // Home and two steps right put the cursor after "Ay", so Delete meets the ş and must remove both
  // its bytes.
  PushKey(SDLK_HOME, SDL_SCANCODE_HOME);
  PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  PushKey(SDLK_DELETE, SDL_SCANCODE_DELETE);
  RunFrames(1);
  EXPECT_EQ(field->text, "Aye") << "Delete takes the two-byte letter after the cursor";
  PushText("ğ");
  RunFrames(1);
  EXPECT_EQ(field->text, "Ayğe") << "typing goes in at the cursor";
  // From the end of "Ayğe", one step left stands before the e, so Backspace removes the ğ and
  // leaves the cursor after "Ay".
  PushKey(SDLK_END, SDL_SCANCODE_END);
  PushKey(SDLK_LEFT, SDL_SCANCODE_LEFT);
  PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  RunFrames(1);
  EXPECT_EQ(field->text, "Aye") << "Backspace takes the letter before the cursor";
  EXPECT_EQ(field->Cursor(), 2);
  PushKey(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
  RunFrames(1);
  EXPECT_FALSE(field->focused) << "Enter ends the edit";
  for (const auto& e : Debug::Errors()) ADD_FAILURE() << "error reported: " << e;
}

TEST_F(DesktopTextField, TheCaretIsDrawnAtTheCursor) {
  Columns caret, ink;
  PushKey(SDLK_HOME, SDL_SCANCODE_HOME);
  RunFrames(1);
  CaretAndInk(caret, ink);
  ASSERT_GE(caret.last, 0) << "the caret blinks";
  ASSERT_GE(ink.last, 0) << "the name is drawn";
  // One column of overlap is allowed between the caret and the first letter's edge.
  EXPECT_LE(caret.last, ink.first + 1) << "at Home the caret stands before the first letter";
  // Kept aside because caret is reset before the next measurement.
  const int start = caret.first;

  PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  PushKey(SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  RunFrames(1);
  caret = {};
  ink = {};
  CaretAndInk(caret, ink);
  EXPECT_GT(caret.first, start + 2) << "two letters in, the caret has moved right";
  EXPECT_LT(caret.last, ink.last - 2) << "and stands before the last letters";

  PushKey(SDLK_END, SDL_SCANCODE_END);
  RunFrames(1);
  caret = {};
  ink = {};
  CaretAndInk(caret, ink);
  EXPECT_GE(caret.first, ink.last - 1) << "at End the caret follows the last letter";
}

}  // namespace
