/*
 * Feeds made-up SDL events to a running desktop app and checks what the engine makes of them: the
 * left mouse button as one touch with phases, focus and minimising as pause and resume, typed text
 * as edits of the focused field. An event is only queued when pushed and takes effect in the next
 * frame run, so the checks come after a push and a RunFrames call. The small scene comes from
 * StartEmpty, and its builder hands the tests the probe and the field they read.
 */
#include <cstring>
#include <vector>

#include "DesktopFixture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/world/Camera.h"

namespace {

// Keeps the pause calls in order, so a test can check how many came as well as their values.
class PauseProbe : public Component {
 public:
  std::vector<bool> pauses;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class DesktopInput : public DesktopFixture {
 protected:
  // Must run before a test touches probe or field: both are unset until the builder has made the
  // scene.
  DesktopApp& StartEmpty(int width = 1280, int height = 720) {
    DesktopApp& desktop = Start(
        [this](int, Scene& scene) {
          scene.CreateObject("Main Camera")->AddComponent<Camera>();
          probe = scene.CreateObject("probe")->AddComponent<PauseProbe>();
          auto fieldObject = scene.CreateObject("name");
          // Centre (0, 0) on the canvas is the middle of the screen, (960, 540) for the engine,
          // which is where the typing test clicks.
          fieldObject->uiRect = UIRect{{0.0f, 0.0f}, {400.0f, 80.0f}};
          field = fieldObject->AddComponent<InputField>();
          // The limit counts characters, not bytes: "AyşeGüğğğğ" is 10 characters but 16 bytes of
          // UTF-8.
          field->characterLimit = 10;
          field->onEndEdit = [this](const std::string& text) { ended.push_back(text); };
        },
        width, height);
    desktop.LoadScene(1);
    RunFrames(1);
    return desktop;
  }

  const TouchState& Touches() { return app->engine().Touches(); }

  void PushText(const char* utf8) const {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(app->Window());
    // SDL's text buffer has a fixed size. Copying one byte less than it holds leaves the last zero
    // of the cleared event in place, so the text stays terminated; longer text is cut.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
  void PushKey(SDL_Keycode key) const {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(app->Window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }

  Ref<PauseProbe> probe;
  Ref<InputField> field;
  std::vector<std::string> ended;
};

// Window pixels (y down) to the engine's 1920 x 1080 screen (y up) of a 1280 x 720 window.
Vector2 Engine1280(float x, float y) { return {x * 1.5f, 1080.0f - y * 1.5f}; }

// One app runs through the whole table, so a row starts from the state the row before left: "hold
// still" needs the button still down from "press". The press at window (320, 180) is expected at
// 320 * 1.5 = 480 and 1080 - 180 * 1.5 = 810.
TEST_F(DesktopInput, LeftButtonIsTheTouchPhaseByPhaseOverFrames) {
  StartEmpty();
  struct Step {
    const char* what;
    std::function<void(DesktopInput&)> push;
    // With a count of 0 the phase and position of the row are not compared.
    int count;
    TouchPhase phase;
    Vector2 position;
  };
  const Step steps[] = {
      {"press",
       [](DesktopInput& t) {
         t.PushButton(SDL_MOUSEBUTTONDOWN, {320.0f, 180.0f});
       },
       1, TouchPhase::Began, Engine1280(320.0f, 180.0f)},
      {"move while held",
       [](DesktopInput& t) {
         t.PushMotion({400.0f, 200.0f});
       },
       1, TouchPhase::Moved, Engine1280(400.0f, 200.0f)},
      {"hold still", [](DesktopInput&) {}, 1, TouchPhase::Stationary, Engine1280(400.0f, 200.0f)},
      {"moves within one frame collapse",
       [](DesktopInput& t) {
         t.PushMotion({410.0f, 210.0f});
         // Only the last place counts: the frame reports one Moved at (500, 300), which is (750,
         // 630) for the engine.
         t.PushMotion({500.0f, 300.0f});
       },
       1, TouchPhase::Moved, Engine1280(500.0f, 300.0f)},
      {"still again", [](DesktopInput&) {}, 1, TouchPhase::Stationary, Engine1280(500.0f, 300.0f)},
      {"release",
       [](DesktopInput& t) {
         t.PushButton(SDL_MOUSEBUTTONUP, {510.0f, 310.0f});
       },
       1, TouchPhase::Ended, Engine1280(510.0f, 310.0f)},
      {"after the release", [](DesktopInput&) {}, 0, TouchPhase::Ended, Engine1280(510.0f, 310.0f)},
      {"hovering is no touch",
       [](DesktopInput& t) {
         t.PushMotion({100.0f, 100.0f});
       },
       0,
       TouchPhase::Ended,
       {}},
      {"the right button is no touch",
       [](DesktopInput& t) {
         t.PushButton(SDL_MOUSEBUTTONDOWN, {100.0f, 100.0f}, SDL_BUTTON_RIGHT);
       },
       0,
       TouchPhase::Ended,
       {}},
  };
  for (const Step& step : steps) {
    step.push(*this);
    RunFrames(1);
    ASSERT_EQ(Touches().Count(), step.count) << step.what;
    if (step.count == 0) continue;
    EXPECT_EQ(Touches().First().phase, step.phase) << step.what;
    EXPECT_NEAR(Touches().First().position.x, step.position.x, 1.0f) << step.what;
    EXPECT_NEAR(Touches().First().position.y, step.position.y, 1.0f) << step.what;
  }
}

// Both events wait in the queue for the same frame, yet the release shows one frame later. Code
// that looks at the phase once a frame would otherwise miss the press or the release.
TEST_F(DesktopInput, PressAndReleaseInOneFrameStillSpanTwoFrames) {
  StartEmpty();
  PushButton(SDL_MOUSEBUTTONDOWN, {640.0f, 360.0f});
  PushButton(SDL_MOUSEBUTTONUP, {640.0f, 360.0f});
  RunFrames(1);
  EXPECT_EQ(Touches().First().phase, TouchPhase::Began);
  RunFrames(1);
  EXPECT_EQ(Touches().First().phase, TouchPhase::Ended);
}

TEST_F(DesktopInput, LetterboxedWindowMapsThePictureNotTheBars) {
  // 1000 x 700 shows the 16:9 picture 1000 x 562 with bars above and below.
  DesktopApp& desktop = StartEmpty(1000, 700);
  // Engine points have y up, so (0, 0) is the picture's bottom left corner. The bars are about 69
  // pixels high, (700 - 562) / 2, so even the point near the top lies below window y 60.
  for (Vector2 point : {Vector2{0.0f, 0.0f}, Vector2{960.0f, 540.0f}, Vector2{1900.0f, 1060.0f}}) {
    SDL_FPoint window = desktop.ScreenToWindow(point);
    EXPECT_GT(window.y, 60.0f) << "below the top bar";
    PushButton(SDL_MOUSEBUTTONDOWN, window);
    RunFrames(1);
    ASSERT_EQ(Touches().Count(), 1);
    // SDL reports whole window pixels: about two of the engine's.
    EXPECT_NEAR(Touches().First().position.x, point.x, 2.5f);
    EXPECT_NEAR(Touches().First().position.y, point.y, 2.5f);
    PushButton(SDL_MOUSEBUTTONUP, window);
    // The first frame reports Ended, the second has no touch left, so the next point starts with a
    // fresh press.
    RunFrames(2);
  }
}

TEST_F(DesktopInput, LosingFocusPausesAndEndsAHeldTouchRegainingResumes) {
  StartEmpty();
  PushButton(SDL_MOUSEBUTTONDOWN, {320.0f, 180.0f});
  RunFrames(1);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  RunFrames(1);
  EXPECT_TRUE(app->Paused());
  EXPECT_EQ(probe->pauses, std::vector<bool>{true});
  EXPECT_EQ(Touches().First().phase, TouchPhase::Ended) << "a drag never hangs while the window is away";
  // A second loss of focus while already paused must not reach the components again.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  RunFrames(1);
  EXPECT_EQ(probe->pauses.size(), 1u) << "paused once";
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrames(1);
  EXPECT_FALSE(app->Paused());
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopInput, MinimisingPausesUntilRestored) {
  StartEmpty();
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  RunFrames(1);
  EXPECT_TRUE(app->Paused());
  // Focus coming back while still minimised does not resume.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrames(1);
  EXPECT_TRUE(app->Paused());
  // Pushed events do not change SDL's own idea of which window has the focus, so it is set here
  // before the events that report it.
  SDL_SetWindowInputFocus(app->Window());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  RunFrames(1);
  EXPECT_FALSE(app->Paused());
  EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
}

TEST_F(DesktopInput, TypingGoesToTheFocusedFieldOnly) {
  StartEmpty();
  PushText("x");
  RunFrames(1);
  EXPECT_EQ(field->text, "") << "no field has the focus";

  // A click on the field focuses it, as on a phone.
  SDL_FPoint centre = app->ScreenToWindow({960.0f, 540.0f});
  PushButton(SDL_MOUSEBUTTONDOWN, centre);
  RunFrames(1);
  PushButton(SDL_MOUSEBUTTONUP, centre);
  RunFrames(1);
  ASSERT_TRUE(field->focused);
  EXPECT_TRUE(SDL_IsTextInputActive());
  PushText("Ayşe");
  // Two text events in one frame are both taken, in the order they were pushed.
  PushText("Gül");
  RunFrames(1);
  EXPECT_EQ(field->text, "AyşeGül");
  PushKey(SDLK_BACKSPACE);
  RunFrames(1);
  EXPECT_EQ(field->text, "AyşeGü") << "a backspace takes a whole character";
  // Six characters arrive when six are already there; the limit of 10 lets four in and drops the
  // rest.
  PushText("ğğğğğğ");
  RunFrames(1);
  EXPECT_EQ(field->text, "AyşeGüğğğğ") << "the field's limit holds";
  // Return ends the edit: the field loses the focus, onEndEdit gets the final text once, and SDL's
  // text input is switched off.
  PushKey(SDLK_RETURN);
  RunFrames(1);
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(ended, std::vector<std::string>{"AyşeGüğğğğ"});
  EXPECT_FALSE(SDL_IsTextInputActive());
  PushText("z");
  RunFrames(1);
  EXPECT_EQ(field->text, "AyşeGüğğğğ");
}

}  // namespace
