/*
 * Loads scene 2 of a headless app with chosen preferences already stored, and gives tests short
 * ways to reach its panels, notices and named objects. Load has to come before pc(), notices() and
 * the lookups by name, because these dereference what the loaded scene set up. TearDown reports
 * the errors the app caught as test failures unless expectFailures is set.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "services/NotificationManager.h"

// The table scene loaded with some stored preferences set first, as a returning player has them.
class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture() : app(TableOptions(5)) {}

  void Load(const std::map<std::string, int>& ints = {}, const std::map<std::string, std::string>& texts = {}) {
    for (const auto& [key, value] : ints) Preferences::SetInt(key, value);
    for (const auto& [key, value] : texts) {
      Preferences::SetString(key, value);
      // The table takes its language from the device at every start.
      if (key == PrefKeys::kLanguage) app.engine().GetServices().GetDeviceFacts().SetSystemLanguage(value);
    }
    app.LoadScene(2);
  }

  void TearDown() override {
    // A test can end with time frozen by the pause panel, so the scale goes back to 1 here.
    Time::SetTimeScale(1.0f);
    for (const auto& e : app.Errors())
      if (!expectFailures) ADD_FAILURE() << "caught failure: " << e;
  }

  static PanelControl& pc() { return *PanelControl::panelControl; }
  static NotificationManager& notices() { return *NotificationManager::notificationManager; }
  float ScaleOf(const std::string& name) { return app.Find(name)->transform.localScale.x; }
  Vector2 CentreOf(const std::string& name) { return app.Find(name)->uiRect->center; }
  std::string TextOf(const std::string& name) { return app.Find(name)->GetComponent<Text>()->text; }

  HeadlessApp app;
  bool expectFailures = false;
};
