#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "menus/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "services/FirebaseDeviceControl.h"

// The game from its first scene, online, with the cloud store and the consent service as the
// test sets them. The device facts live for the whole run, so each test starts without them.
class StartupFixture : public ::testing::Test {
 protected:
  static HeadlessOptions Options(bool android = false) {
    HeadlessOptions o;
    o.seed = 3;
    o.builder = BuildGameScene;
    o.android = android;
    o.editorMode = !android;  // the editor never takes the Android paths
    return o;
  }

  StartupFixture() : app(Options()) {
    ForgetDeviceFacts();
    app.SetOnline(true);
  }
  ~StartupFixture() override {
    ForgetDeviceFacts();
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    for (const auto& e : app.Errors())
      if (!expectFailures) ADD_FAILURE() << "caught failure: " << e;
  }

  static void ForgetDeviceFacts() {
    FirebaseDeviceControl::deviceName1.reset();
    FirebaseDeviceControl::deviceModel1.reset();
    FirebaseDeviceControl::appv = 0;
    FirebaseDeviceControl::checksRecordedFacts = false;
    FirebaseDeviceControl::authOk = false;
  }

  Services& services() { return app.engine().GetServices(); }
  CloudDatabase& cloud() { return services().GetCloud(); }
  ConsentForm& consent() { return services().GetConsentForm(); }
  void SetDeviceLanguage(const std::string& language) { services().GetDeviceFacts().SetSystemLanguage(language); }

  // Operator rows of the cloud store, written before the checks read them.
  void SetNodes(const std::string& node, const CloudFields& fields) {
    cloud().UpdateChildren(node, fields);
    ASSERT_TRUE(cloud().Drain(std::chrono::milliseconds(5000)));
  }

  // The cloud client answers on its own thread, in real time: every frame here first lets it
  // finish what was asked, so the game sees its answers on the next frame as a slow device would
  // a fast network.
  static void Settle(HeadlessApp& on) {
    ASSERT_TRUE(on.engine().GetServices().GetCloud().Drain(std::chrono::milliseconds(5000)));
  }
  static void StepSettled(HeadlessApp& on, int frames = 1) {
    for (int f = 0; f < frames; ++f) {
      Settle(on);
      on.Step();
    }
  }
  static void RunForSettled(HeadlessApp& on, float seconds) {
    StepSettled(on, static_cast<int>(seconds / HeadlessApp::kFrame + 0.5f));
  }
  static bool RunSettled(HeadlessApp& on, const std::function<bool()>& condition, float maxSeconds) {
    for (float t = 0.0f; t <= maxSeconds; t += HeadlessApp::kFrame) {
      if (condition()) return true;
      StepSettled(on);
    }
    return condition();
  }

  static FirebaseDeviceControl& checks() { return *FirebaseDeviceControl::firebaseDeviceControl; }
  bool Shown(const std::string& name) { return app.Find(name)->activeInHierarchy(); }
  std::string TextOf(const std::string& name) { return app.Find(name)->GetComponent<Text>()->text; }
  // Scene 0 has handed over to the splash.
  bool AtSplash() { return app.ActiveSceneIndex() == 1; }

  HeadlessApp app;
  bool expectFailures = false;
};
