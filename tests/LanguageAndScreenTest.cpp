/*
 * Loads scenes in a headless app and checks what the load leaves behind: labels and rack buttons
 * in the device's language, the table's screen orientation, and a camera moved back until its
 * marker shows. The language tests build a fresh app for each case, set the device language next,
 * and load scene 2 last, so the start-up code meets the prepared values. The camera cases swap the
 * game's builder for a tiny scene with one camera, one marker and the search, and a last test
 * checks the table's own camera.
 */
#include <string>

#include <gtest/gtest.h>

#include "menus/PrefKeys.h"
#include "menus/SetCameraPos.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "scenes/GameScenes.h"

namespace {

HeadlessOptions TableOptions() {
  HeadlessOptions o;
  o.builder = BuildGameScene;
  return o;
}

std::string Label(HeadlessApp& app, const std::string& name) { return app.Find(name)->GetComponent<Text>()->text; }

TEST(Language, TheDeviceLanguageDecidesAndAStoredChoiceDoesNot) {
  struct Case {
    const char* device;
    const char* stored;
  };
  // German and the empty name both expect English: the choice is Turkish or English, and whatever
  // is not Turkish falls to English.
  const Case cases[] = {{"Turkish", "Turkish"}, {"English", "English"}, {"German", "English"}, {"", "English"}};
  for (const auto& c : cases) {
    HeadlessApp app(TableOptions());
    Services::Current().GetDeviceFacts().SetSystemLanguage(c.device);
    // Stores the opposite of the expected answer, so the load has to overwrite it. For German,
    // Turkish is stored here and English must be read back; a load that kept the stored value
    // would fail each row.
    Preferences::SetString(PrefKeys::kLanguage, std::string(c.device) == "Turkish" ? "English" : "Turkish");
    app.LoadScene(2);
    EXPECT_EQ(Preferences::GetString(PrefKeys::kLanguage), c.stored) << "device language \"" << c.device << "\"";
  }
}

TEST(Language, TheFixedLabelsAndTheRackButtonsFollowTheLanguage) {
  struct Row {
    const char* label;
    const char* turkish;
    const char* english;
  };
  const Row rows[] = {
      {"settingsBtnTxt", "Ayarlar", "Settings"},
      {"namesBtnTxt", "İsimler", "Names"},
      {"rulesBtnTxt", "Kurallar", "Rules"},
      {"howPlayBtnTxt", "Nasıl oynanır", "How to play"},
      {"statisticsBtnTxt", "İstatistikler", "Statistics"},
      {"pauseTxt", "Cihazda yeterli RAM olmadığından dolayı Oyun durduruldu!",
       "Game stopped because there is not enough RAM in the device!"},
      {"pauseTxt1", "Extra okey ile değiştirmek istediğin taşın üzerine dokun",
       "Tap on the stone you want to change with extra okey"},
      {"pauseTxt2", "Devam etmeden önce cihazınızdaki açık uygulamaları kapatarak bellekte yer açın.",
       "Free up memory by closing any open apps on your device before continuing."},
      {"playBtnTxt", "Yeniden dene", "Try again"},
      {"stonesAreGoneTxt", "Masadaki taşlar bitti!", "Stones are gone!"},
      {"reDistributionBtnTxt", "Taşları tekrar dağıt", "Redistribute the stones"},
      {"newAGameBtnTxt", "Yeni el dağıt", "Distribute new hands"},
      {"settingSaweBtnTxt", "Kaydet", "Save"},
      {"namesSaweBtnTxt", "Kaydet", "Save"},
      {"finishContinueBtnTxt", "Devam", "Continue"},
      {"finishNewAGameBtnTxt", "Yeni oyun", "New game"},
      {"betPnlPlayBtnTxt", "Oyna", "Play"},
  };
  for (bool turkish : {true, false}) {
    HeadlessApp app(TableOptions());
    Services::Current().GetDeviceFacts().SetSystemLanguage(turkish ? "Turkish" : "English");
    app.LoadScene(2);
    for (const auto& r : rows)
      EXPECT_EQ(Label(app, r.label), turkish ? r.turkish : r.english) << r.label << (turkish ? " (tr)" : " (en)");
    // These buttons exist twice in the scene, the Turkish one under the plain name and the English
    // one with a 1 appended, such as goToTwinBtn and goToTwinBtn1. Exactly one of the two may be
    // active.
    for (const char* name : {"reOrderSerial", "reOrderTwin", "goToTwinBtn"}) {
      EXPECT_EQ(app.Find(name)->activeSelf(), turkish) << name;
      EXPECT_EQ(app.Find(std::string(name) + "1")->activeSelf(), !turkish) << name << "1";
      EXPECT_EQ(app.Find(std::string(name) + "1")->tag, app.Find(name)->tag) << "both versions carry one tag";
    }
  }
}

TEST(Screen, TheTableHoldsLandscapeLeftAtTheNextFixedStep) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // Turning the screen after the load shows that the orientation is held and not just set once:
  // one step of 0.02 s has to bring it back.
  for (auto turned : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeRight}) {
    Screen::SetOrientation(turned);
    app.Step(0.02f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  }
}

// A camera and a marker alone, the search run at their creation.
struct CameraCase {
  const char* what;
  // The marker stands at z 0, so a start of -5 means a distance of 5.
  float startZ;
  float markerX;
  float endZ;
};

class CameraSearch : public ::testing::TestWithParam<CameraCase> {};

// For the marker at x -6, the half width is about 5.95 at distance 5.8 and 6.06 at 5.9, so a
// camera starting at -5 stops at -5.9. A start of -16 still ends at -16.1, so an unseen marker
// costs one step even beyond the limit.
TEST_P(CameraSearch, BacksOffByTenthsUntilTheMarkerShowsOrPastMinus15) {
  const CameraCase c = GetParam();
  HeadlessOptions o;
  o.builder = [c](int, Scene& scene) {
    auto camera = scene.CreateObject("Main Camera");
    camera->transform.position = {0.0f, 0.0f, c.startZ};
    camera->AddComponent<Camera>()->fieldOfView = 60.0f;
    auto marker = scene.CreateObject("left");
    marker->transform.position = {c.markerX, 0.0f, 0.0f};
    marker->AddComponent<Renderer>();
    auto search = scene.CreateObject("SetCameraPos")->AddComponent<SetCameraPos>();
    // Both references are filled in after AddComponent returns, so the test relies on the search
    // running later in the load.
    search->cam = camera->GetComponent<Camera>();
    search->left = marker;
  };
  HeadlessApp app(o);
  app.LoadScene(0);
  // The thousandth of tolerance absorbs the float rounding of many small steps, for instance the
  // fifty tenths from -10 to -15.
  EXPECT_NEAR(Camera::main()->gameObject->transform.position.z, c.endZ, 1e-3f) << c.what;
  EXPECT_EQ(Camera::main()->gameObject->transform.position.x, 0.0f) << c.what;
}

// At distance d the half width of a 60 degree 16:9 view is d * tan(30) * 16 / 9, about 1.026 d.
INSTANTIATE_TEST_SUITE_P(StartPositions, CameraSearch,
                         ::testing::Values(CameraCase{"already in view", -5.0f, -3.0f, -5.0f},
                                           CameraCase{"backs off until in view", -5.0f, -6.0f, -5.9f},
                                           CameraCase{"one step to -15.05, still unseen", -14.95f, -40.0f, -15.05f},
                                           CameraCase{"below -15 moves once", -16.0f, -40.0f, -16.1f},
                                           CameraCase{"stops past -15 unseen", -10.0f, -40.0f, -15.0f - 0.0f}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(CameraSearchOnTheTable, TheTableCameraSeesItsMarkerAndStays) {
  HeadlessApp app(TableOptions());
  app.LoadScene(2);
  auto camera = Camera::main();
  // The comparison is exact on purpose: a camera at -16 that did not see its marker would have
  // stepped to -16.1, as in the cases above.
  EXPECT_EQ(camera->gameObject->transform.position.z, -16.0f);
  Vector3 v = camera->WorldToViewportPoint(app.Find("left")->transform.position);
  EXPECT_TRUE(v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f) << "the marker is in view";
}

}  // namespace
