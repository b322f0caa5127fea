// The headless harness as the game's tests drive it: tapping controls as a finger would, typing
// to the focused field, pausing and quitting as the desktop does, and the device clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Counts the application callbacks.
class Lifecycle : public Component {
 public:
  int updates = 0, quits = 0;
  // One entry per callback, holding its argument, so a test can check both the number and the
  // order of the changes.
  std::vector<bool> pauses;
  std::function<void()> onUpdate;
  void Update() override {
    ++updates;
    // Runs after the counter has gone up, so a hook that reads updates sees the number of the
    // current frame, starting at 1.
    if (onUpdate) onUpdate();
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationQuit() override { ++quits; }
};

Ref<GameObject> UI(Scene& scene, const std::string& name, Vector2 centre, Vector2 size,
                   Ref<GameObject> parent = nullptr) {
  auto o = scene.CreateObject(name);
  // The rectangle is what makes an object a UI element; "worldThing" below is created without one
  // and is refused for that reason.
  o->uiRect = UIRect{centre, size};
  if (parent) o->transform.parent = parent.Get();
  return o;
}

// A settings page: buttons, a toggle with its label, two name fields, a cover, hidden and
// inactive controls.
struct Page {
  int okClicks = 0, otherClicks = 0;
  std::vector<std::string> endEdits;  // "field=text"
  // Declared after the counters and endEdits, so those are already initialised when Options()
  // runs. The builder and the handlers keep a pointer to this Page, so a Page must stay where it
  // was built and must not be copied or moved.
  HeadlessApp app{Options()};

  HeadlessOptions Options() {
    HeadlessOptions o;
    // The scene index is ignored, so each scene that is loaded gets the same page.
    o.builder = [this](int, Scene& scene) {
      scene.CreateObject("lifecycle")->AddComponent<Lifecycle>();
      UI(scene, "okBtn", {-600, 300}, {200, 80})->AddComponent<Button>()->onClick = [this] { ++okClicks; };
      UI(scene, "otherBtn", {-600, 100}, {200, 80})->AddComponent<Button>()->onClick = [this] { ++otherClicks; };
      auto toggle = UI(scene, "gameSpeedFastToggle", {-600, -100}, {200, 80});
      toggle->AddComponent<Toggle>();
      UI(scene, "Label", {0, 0}, {200, 80}, toggle)->AddComponent<Text>()->text = "Fast";
      for (const char* name : {"inputPlayer1Name", "inputPlayer2Name"}) {
        auto field = UI(scene, name, {0, std::string(name) == "inputPlayer1Name" ? 300.0f : 100.0f}, {400, 80});
        auto input = field->AddComponent<InputField>();
        input->characterLimit = 10;
        // Held as a string and captured by value, because the handler runs long after this turn of
        // the loop has ended.
        std::string fieldName = name;
        input->onEndEdit = [this, fieldName](const std::string& text) { endEdits.push_back(fieldName + "=" + text); };
      }
      // Controls a finger cannot reach, one reason each.
      UI(scene, "inactiveBtn", {600, 300}, {200, 80})->AddComponent<Button>();
      // Built active, as is its child. The test switches off the parent only, so that the child is
      // unreachable although its own flag is still on.
      auto closedTab = UI(scene, "closedTab", {600, 100}, {300, 200});
      UI(scene, "tabBtn", {0, 0}, {200, 80}, closedTab)->AddComponent<Button>();
      auto hiddenPanel = UI(scene, "hiddenPanel", {600, -100}, {300, 200});
      // The button inside keeps its own normal scale and size; only the parent's zero scale makes
      // it vanish.
      hiddenPanel->transform.localScale = {0, 0, 0};
      UI(scene, "panelBtn", {0, 0}, {200, 80}, hiddenPanel)->AddComponent<Button>();
      auto shrunk = UI(scene, "shrunkBtn", {600, -300}, {200, 80});
      shrunk->AddComponent<Button>();
      // A single zero axis is enough to leave nothing to tap.
      shrunk->transform.localScale = {1, 0, 1};
      // Here the scale is normal and the rectangle itself has no height.
      UI(scene, "flatBtn", {300, -300}, {200, 0})->AddComponent<Button>();
      UI(scene, "coveredBtn", {300, 300}, {200, 80})->AddComponent<Button>();
      // Created after the button at the same centre and larger than it, so it lies on top and
      // catches the press.
      UI(scene, "coverImg", {300, 300}, {400, 200})->AddComponent<Image>();
      UI(scene, "labelledBtn", {300, 100}, {200, 80})->AddComponent<Button>();
      UI(scene, "overLabel", {300, 100}, {400, 200})->AddComponent<Text>()->text = "over";
      UI(scene, "seeThroughBtn", {300, -100}, {200, 80})->AddComponent<Button>();
      // Same layout as the cover above, but the image takes no clicks, so the button beneath stays
      // reachable.
      UI(scene, "glass", {300, -100}, {400, 200})->AddComponent<Image>()->raycastTarget = false;
      UI(scene, "offScreenBtn", {1200, 0}, {200, 80})->AddComponent<Button>();
      UI(scene, "picture", {-300, -300}, {100, 100})->AddComponent<Image>();
      scene.CreateObject("worldThing");
      // Both are proper UI elements, so the shared name is the reason for the refusal.
      scene.CreateObject("twin")->uiRect = UIRect{};
      scene.CreateObject("twin")->uiRect = UIRect{};
    };
    return o;
  }
  // Looks the component up by name at each call, so after a scene load it returns the new scene's
  // instance.
  Ref<Lifecycle> Life() { return app.Find("lifecycle")->GetComponent<Lifecycle>(); }
  Ref<InputField> Field(const std::string& name) { return app.Find(name)->GetComponent<InputField>(); }
};

// Returns the text of the harness's refusal, or an empty string if the tap went through. Only
// HarnessFailure is caught; other exceptions reach the test.
std::string Refusal(HeadlessApp& app, const std::string& name) {
  try {
    app.TapControl(name);
  } catch (const HarnessFailure& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace

TEST(Harness, TapControlTapsAReachableControlThroughTheRealInputPath) {
  Page page;
  page.app.LoadScene(2);
  page.app.TapControl("okBtn");
  EXPECT_EQ(page.okClicks, 1);
  page.app.TapControl("labelledBtn");    // a label drawn over it takes no press: not a cover
  page.app.TapControl("seeThroughBtn");  // nor does a picture that lets clicks through
  page.app.TapControl("gameSpeedFastToggle");
  EXPECT_TRUE(page.app.Find("gameSpeedFastToggle")->GetComponent<Toggle>()->isOn());
  // Being not interactable is no reason for a refusal: a finger can still touch such a control, so
  // the call succeeds and the click count stays at 1.
  page.app.Find("okBtn")->GetComponent<Button>()->interactable = false;
  page.app.TapControl("okBtn");
  EXPECT_EQ(page.okClicks, 1) << "a control that is not interactable is tapped, and does nothing";
  EXPECT_TRUE(page.app.Errors().empty());
}

TEST(Harness, TapControlRefusesWhatAFingerCouldNotTap) {
  struct Case {
    const char* control;
    const char* reason;  // a part of the failure's text
  };
  const Case cases[] = {
      {"noSuchBtn", "no object bears that name"},
      {"twin", "2 objects bear that name"},
      {"worldThing", "is not a UI element"},
      {"picture", "is not a control"},
      {"inactiveBtn", "is not active"},
      {"tabBtn", "is not active in the hierarchy (\"closedTab\" is inactive)"},
      {"panelBtn", "has zero size"},
      {"shrunkBtn", "has zero size"},
      {"flatBtn", "has zero size"},
      {"coveredBtn", "is covered at its centre by \"coverImg\""},
      {"offScreenBtn", "has its centre off the screen"},
  };
  Page page;
  page.app.LoadScene(2);
  // Two ways of being inactive: the first button is switched off itself, the second only through
  // its parent, and the refusal must tell them apart by naming the parent.
  page.app.Find("inactiveBtn")->SetActive(false);
  page.app.Find("closedTab")->SetActive(false);
  // Read before the refused taps, to show that the check is made before any frame is stepped and
  // so leaves the scene as it was.
  int framesBefore = page.Life()->updates;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    std::string text = Refusal(page.app, c.control);
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    // The message must also name the call and the control, so that a failing test shows which tap
    // was refused.
    EXPECT_NE(text.find(std::string("TapControl(\"") + c.control), std::string::npos) << text;
  }
  EXPECT_EQ(page.Life()->updates, framesBefore) << "a refused tap steps no frame";
  // An empty reference is reported as a harness failure too, like a name that is not found.
  EXPECT_THROW(page.app.TapControl(Ref<GameObject>()), HarnessFailure);
}

TEST(Harness, OneFieldIsFocusedAndTakesTurkishLettersUntilAClickElsewhereEndsTheEdit) {
  Page page;
  page.app.LoadScene(2);
  EXPECT_THROW(page.app.Type("a"), HarnessFailure) << "no field has the focus yet";

  page.app.TapControl("inputPlayer1Name");
  auto first = page.Field("inputPlayer1Name");
  ASSERT_TRUE(first->focused);
  page.app.Type("ğüşıöçİ");
  EXPECT_EQ(first->text, "ğüşıöçİ");
  page.app.Key(EditKey::Backspace);
  EXPECT_EQ(first->text, "ğüşıöç") << "a whole two-byte letter goes";
  // Six letters are in the field and the limit is 10, so the first four of these seven are taken
  // and the rest dropped; the input is cut, not refused as a whole.
  page.app.Type("İĞÜŞÖÇx");
  EXPECT_EQ(first->text, "ğüşıöçİĞÜŞ") << "the limit counts letters, not bytes";

  // Another field takes the focus: the first one's edit ends, once.
  page.app.TapControl("inputPlayer2Name");
  auto second = page.Field("inputPlayer2Name");
  EXPECT_FALSE(first->focused);
  EXPECT_TRUE(second->focused);
  EXPECT_EQ(page.endEdits, (std::vector<std::string>{"inputPlayer1Name=ğüşıöçİĞÜŞ"}));
  page.app.Type("Ayşe");
  EXPECT_EQ(first->text, "ğüşıöçİĞÜŞ") << "typing goes to the focused field only";

  // A click elsewhere ends the edit, once, and the button still gets its click.
  page.app.TapControl("otherBtn");
  EXPECT_FALSE(second->focused);
  EXPECT_EQ(page.endEdits, (std::vector<std::string>{"inputPlayer1Name=ğüşıöçİĞÜŞ", "inputPlayer2Name=Ayşe"}));
  EXPECT_EQ(page.otherClicks, 1);
  page.app.Tap({100.0f, 100.0f});  // nothing there
  EXPECT_EQ(page.endEdits.size(), 2u) << "an edit that has ended does not end again";
  // Keys need a focused field just as typing does, and the tap on otherBtn took the focus away.
  EXPECT_THROW(page.app.Key(EditKey::Return), HarnessFailure);

  // A tap on empty table ends an edit too; Return ends one as the desktop's key does.
  page.app.TapControl("inputPlayer1Name");
  page.app.Tap({100.0f, 100.0f});
  // The edit ends with a callback even though nothing was typed this time, which makes this the
  // third entry.
  EXPECT_EQ(page.endEdits.back(), "inputPlayer1Name=ğüşıöçİĞÜŞ");
  page.app.TapControl("inputPlayer2Name");
  // The second tap must add no entry, so the count stays at 3 until Return makes it 4.
  page.app.TapControl("inputPlayer2Name");  // tapping the field being edited keeps the edit
  EXPECT_EQ(page.endEdits.size(), 3u);
  page.app.Key(EditKey::Return);
  EXPECT_EQ(page.endEdits.size(), 4u);
  EXPECT_FALSE(second->focused);
  EXPECT_TRUE(page.app.Errors().empty());
}

TEST(Harness, PauseAndResumeCallBackOncePerChange) {
  Page page;
  page.app.LoadScene(2);
  page.app.Pause();
  // The app is already paused, so this is no change and must not call back again; the same holds
  // for the second Resume.
  page.app.Pause();
  EXPECT_TRUE(page.app.Paused());
  page.app.Step();
  page.app.Resume();
  page.app.Resume();
  EXPECT_EQ(page.Life()->pauses, (std::vector<bool>{true, false}));
  EXPECT_GT(page.Life()->updates, 0) << "frames go on while paused, as on the desktop";
}

TEST(Harness, QuitRunsTheQuitCallbacksOnceAndLaterStepsRunNothing) {
  Page page;
  page.app.LoadScene(2);
  page.app.Step();
  // Fetched before quitting, so the counters can be read afterwards without looking anything up in
  // an ended run.
  auto life = page.Life();
  page.app.Quit();
  EXPECT_EQ(life->quits, 1);
  EXPECT_TRUE(page.app.QuitRequested());
  EXPECT_TRUE(page.app.RunEnded());
  int updates = life->updates;
  // From here on the calls are accepted without an exception but have no effect: no callback, no
  // frame, no click.
  page.app.Quit();
  page.app.StepFrames(5);
  page.app.TapControl("okBtn");
  page.app.Pause();
  EXPECT_EQ(life->quits, 1) << "a second quit runs nothing";
  EXPECT_EQ(life->updates, updates) << "nor do later steps";
  EXPECT_EQ(page.okClicks, 0);
  EXPECT_TRUE(life->pauses.empty());
  // With the run ended, the condition can never become true, and the call must come back with
  // false.
  EXPECT_FALSE(page.app.RunUntil([] { return false; }, 1.0f));
}

TEST(Harness, TheGamesOwnQuitEndsTheRunAfterItsFrameAsTheDesktopLoopDoes) {
  Page page;
  page.app.LoadScene(2);
  auto life = page.Life();
  life->onUpdate = [&life] {
    // Quit is requested inside the third update. That frame is finished, then the quit callbacks
    // run once, and the remaining 7 of the 10 frames are not stepped.
    if (life->updates == 3) Application::Quit();
  };
  page.app.StepFrames(10);
  EXPECT_EQ(life->updates, 3);
  EXPECT_EQ(life->quits, 1);
  EXPECT_TRUE(page.app.RunEnded());
}

TEST(Harness, RunUntilStepsUntilTheConditionHoldsOrTheTimeIsUp) {
  Page page;
  page.app.LoadScene(2);
  auto life = page.Life();
  // The condition is tested before the first step, so one that already holds costs no frame.
  EXPECT_TRUE(page.app.RunUntil([] { return true; }, 1.0f));
  EXPECT_EQ(life->updates, 0) << "a condition that holds already steps nothing";
  // 30 frames take half a second at 60 frames a second, well within the limit of one second.
  EXPECT_TRUE(page.app.RunUntil([&] { return life->updates == 30; }, 1.0f));
  EXPECT_EQ(life->updates, 30);
  // The condition never holds, so the full 0.5 s is stepped: 30 more frames on top of the 30
  // above.
  EXPECT_FALSE(page.app.RunUntil([] { return false; }, 0.5f));
  EXPECT_EQ(life->updates, 60) << "half a second of 60 frames a second";
  EXPECT_EQ(page.app.ActiveSceneIndex(), 2);
  // Loads through the game's own interface instead of the harness, so this shows that RunUntil
  // also notices a scene change requested from inside.
  SceneManager::LoadScene(0);
  EXPECT_TRUE(page.app.RunUntil([&] { return page.app.ActiveSceneIndex() == 0; }, 0.1f));
}

TEST(Harness, DeviceClockStartsAtAFixedMomentFollowsTheStepsAndStepsADay) {
  Page page;
  page.app.LoadScene(2);
  // Asks for the current services at each call, so it reads the clock of whichever app is current
  // at that moment.
  auto now = [] { return Services::Current().GetDeviceFacts().Now(); };
  EXPECT_EQ(now(), (LocalDateTime{2026, 6, 15, 12, 0, 0, 0})) << "never the host's clock";

  page.app.StepFrames(4, 0.125f);
  // 4 steps of 0.125 s make 0.5 s, shown as 5000 in the last field, which therefore counts
  // ten-thousandths of a second. The delta is exact in binary, so no rounding creeps in.
  EXPECT_EQ(now(), (LocalDateTime{2026, 6, 15, 12, 0, 0, 5000})) << "each step's real delta";
  Time::SetTimeScale(0.0f);
  page.app.Step(0.5f);  // frozen game, a stall longer than a frame may count: the device's time goes on
  // The scale is shared state, so it is set back to normal before the test goes on.
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(now(), (LocalDateTime{2026, 6, 15, 12, 0, 1, 0}));

  page.app.AdvanceDeviceClock(1);
  EXPECT_EQ(now(), (LocalDateTime{2026, 6, 16, 12, 0, 1, 0})) << "one day on";
  page.app.SetDeviceTime({2026, 6, 30, 23, 59, 59, 0});
  // The first argument is days and the second seconds, so this moves on by a single second, from
  // the last of June to July 1.
  page.app.AdvanceDeviceClock(0, 1.0);
  EXPECT_EQ(now(), (LocalDateTime{2026, 7, 1, 0, 0, 0, 0})) << "across a month";
  // Seven days back from July 1, 00:00 is June 24, 00:00, and 3600 seconds less gives June 23,
  // 23:00.
  page.app.AdvanceDeviceClock(-7, -3600.0);
  EXPECT_EQ(now(), (LocalDateTime{2026, 6, 23, 23, 0, 0, 0})) << "set back";
  EXPECT_EQ(page.app.DeviceTime(), now());

  HeadlessOptions later;
  later.deviceTime = {2027, 1, 1, 0, 0, 0, 0};
  // Created while the page's app still exists; the current services are then those of the newer
  // app, with its own starting time.
  HeadlessApp other(later);
  EXPECT_EQ(Services::Current().GetDeviceFacts().Now(), (LocalDateTime{2027, 1, 1, 0, 0, 0, 0}));
}
