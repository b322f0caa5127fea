#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Toggle.h"
#include "play/StartTheGame.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

// The table scene with its bet panel up, and the steps that start a game through it.
class TableFixture : public ::testing::Test {
 protected:
  // On Android the device's memory monitor runs, so a test can make memory low.
  explicit TableFixture(std::uint32_t seed = 11, bool android = false) : app(Options(seed, android)) {
    app.LoadScene(2);
    app.RunFor(0.3f);  // the bet panel scales in
  }

  static HeadlessOptions Options(std::uint32_t seed, bool android) {
    HeadlessOptions options = TableOptions(seed);
    options.android = android;
    options.editorMode = !android;  // the editor never takes the Android paths
    return options;
  }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
    EXPECT_EQ(app.engine().failure, "") << "a failure the catch-all reported on the device";
  }

  static StartTheGame& game() { return *StartTheGame::startTheGame; }
  static PanelControl& panels() { return *PanelControl::panelControl; }

  // The first mode's three stakes, by the name of their toggle.
  static const char* StakeToggle(int bet) {
    switch (bet) {
      case 50:
        return "gameModeTG1Toggle1";
      case 100:
        return "gameModeTG1Toggle2";
      default:
        return "gameModeTG1Toggle3";
    }
  }

  // Chooses 50, 100 or 250 on the bet panel as the player does.
  void ChooseStake(int bet) {
    app.TapControl(StakeToggle(bet));
    app.StepFrames(2);
    ASSERT_EQ(Preferences::GetInt(PrefKeys::kBetAmount), bet) << "the stake toggle stores its bet";
  }

  void TapPlay() {
    app.TapControl("betPnlPlayBtn");
    app.StepFrames(1);
  }

  // A game started from the bet panel, played on to the end of its pile count-up.
  void StartGame(int gold = 1000, int bet = 100) {
    Preferences::SetInt(PrefKeys::kGoldCount, gold);
    ChooseStake(bet);
    TapPlay();
    ASSERT_EQ(game().order, 1) << "the game started";
    RunCountUp();
  }

  // A stone for a computer seat's finish: the pool's first that is no okey; the ready melds go
  // back into the pool.
  static Ref<GameObject> StoneForAComputerFinish() {
    Ref<GameObject> finishing;
    for (const auto& stone : sm().stones)
      if (!finishing && stone->tag != "Ok") finishing = stone;
    for (StoneList* per : {&sm().readyPer1, &sm().readyPer2, &sm().readyPer3, &sm().readyPer4}) {
      sm().stones.AddRange(*per);
      per->Clear();
    }
    return finishing;
  }

  // The pile count-up takes 1 s; a little more lets its completion run.
  void RunCountUp() { app.RunFor(1.1f); }

  static std::string LabelText(const Ref<Text>& label) { return label->text; }

  // The slots tagged "Full" exactly where a stone of the human's rows lies.
  static std::string SlotFaults() {
    std::string faults;
    for (bool top : {true, false}) {
      const StoneList& slots = top ? WayPoints::wayPoints->wpTopList : WayPoints::wayPoints->wpBottomList;
      const StoneList& stones = top ? sm().player1istakaTop : sm().player1istakaBottom;
      for (const auto& slot : slots) {
        bool taken = false;
        for (const auto& stone : stones)
          taken = taken || std::fabs(stone->transform.position.x - slot->transform.position.x) < 1e-4f;
        if (slot->tag != (taken ? "Full" : "Empty"))
          faults += std::string(top ? "top" : "bottom") + " slot " + slot->name + " is " + slot->tag + "; ";
      }
    }
    return faults;
  }

  HeadlessApp app;
};
