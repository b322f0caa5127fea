#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RackView.h"
#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "platform/world/Renderer.h"
#include "play/DragAndDrop.h"
#include "play/SetDiscarded1.h"
#include "play/StartTheGame.h"
#include "services/NotificationManager.h"
#include "tiles/StoneManager.h"
#include "tiles/StoneManagerReset.h"
#include "tiles/StoneManagerStart.h"
#include "tiles/StoneNumber.h"
#include "tiles/WayPoints.h"

// A dealt hand with the human to play: seat 4 deals, so the human holds 15 stones. Each test
// lays the rack out as it needs and steps the game frame by frame with touches at screen points.
class HumanPlay : public ::testing::Test {
 protected:
  // On Android the device runs with a recording bridge.
  explicit HumanPlay(bool android = false) : app(Options(android)) {
    app.LoadScene(2);
    Preferences::SetInt(PrefKeys::kSound, 1);
    Preferences::SetInt(PrefKeys::kColorfulOk, 2);
    Preferences::SetString(PrefKeys::kLanguage, "English");
    for (const char* key : PrefKeys::kPlayerRemainingNumber) Preferences::SetInt(key, 21);
    game().distributor = 4;
    wp().ResetWayPoints();
    StoneManagerReset::stoneManagerReset->ResetIt();
    start.StartIt();
    app.RunFor(3.0f);
    human().StartDragAndDrop();
    PanelControl::panelControl->CloseBetPnl();  // the hand was dealt without it
    PanelControl::panelControl->openPnl = false;
    game().order = 1;
    game().gameState = true;
    app.RunFor(1.2f);
  }

  static HeadlessOptions Options(bool android) {
    HeadlessOptions options = TableOptions(31);
    options.android = android;
    options.editorMode = !android;  // the editor never takes the Android paths
    return options;
  }

  void TearDown() override {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
    EXPECT_EQ(app.engine().failure, "") << "a failure the catch-all reported on the device";
  }

  static StartTheGame& game() { return *StartTheGame::startTheGame; }
  static DragAndDrop& human() { return *DragAndDrop::dragAndDrop; }
  static PanelControl& panels() { return *PanelControl::panelControl; }
  // Of a 3D button's Turkish and English versions, the one the language shows.
  Ref<GameObject> Button3D(const std::string& name) const {
    auto turkish = app.Find(name);
    return turkish->activeInHierarchy() ? turkish : app.Find(name + "1");
  }
  static WayPoints& wp() { return *WayPoints::wayPoints; }
  static float TopY() { return wp().wpTopList[0]->transform.position.y; }
  static float BottomY() { return wp().wpBottomList[0]->transform.position.y; }
  static int RackCount() { return sm().player1istakaTop.Count() + sm().player1istakaBottom.Count(); }
  static StoneList Rack() {
    StoneList all = sm().player1istakaTop;
    all.AddRange(sm().player1istakaBottom);
    return all;
  }
  static Ref<GameObject> Slot(bool top, float x) {
    for (const auto& s : top ? wp().wpTopList : wp().wpBottomList)
      if (s->transform.position.x == x) return s;
    return nullptr;
  }

  // The rack's stones, in list order, laid on the given slots of each row; the rest of the rack
  // (for a rack of 15 with fewer x given) goes to the human's own pile.
  void Arrange(const std::vector<float>& topXs, const std::vector<float>& bottomXs) {
    StoneList all = Rack();
    sm().player1istakaTop.Clear();
    sm().player1istakaBottom.Clear();
    wp().ResetWayPoints();
    std::size_t i = 0;
    for (int k = 0; k < all.Count(); ++k) {
      auto stone = all[k];
      Tweens::Kill(stone);
      stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
      bool top = i < topXs.size();
      if (i >= topXs.size() + bottomXs.size()) {
        stone->transform.position = human().wpDiscardedP1->transform.position;
        sm().player1Discarded.Add(stone);
        ++i;
        continue;
      }
      float x = top ? topXs[i] : bottomXs[i - topXs.size()];
      auto slot = Slot(top, x);
      stone->transform.position = slot->transform.position;
      slot->tag = "Full";
      (top ? sm().player1istakaTop : sm().player1istakaBottom).Add(stone);
      ++i;
    }
    SetDiscarded1::setDiscarded1->SetIt(sm().player1Discarded, 1);
  }

  // What seat 4's discard leaves for the human: a stone on its pile, the pool's top raised,
  // both covers off.
  Ref<GameObject> Seat4Discards() {
    auto stone = sm().stones[sm().stones.Count() - 1];
    sm().stones.Remove(stone);
    Vector3 spot = human().wpDiscardedP4->transform.position;
    stone->transform.position = {spot.x, spot.y, 0.0f};
    stone->transform.eulerAngles = {0.0f, 0.0f, 0.0f};
    sm().player4Discarded.Add(stone);
    SetDiscarded1::setDiscarded1->SetIt(sm().player4Discarded, 4);
    Vector3 pool = sm().wpStones->transform.position;
    sm().stones[0]->transform.position = {pool.x, pool.y, -0.2f};
    sm().stonesOn->SetActive(false);
    sm().discardedP4On->SetActive(false);
    game().order = 1;
    return stone;
  }

  // The finger goes down on the stone's face, at the point it will hold once lifted.
  void Lift(const Ref<GameObject>& stone) {
    Vector3 p = stone->transform.position;
    finger = app.ScreenPointOf({p.x, p.y, p.z - 0.4f});
    app.TouchBegan(finger);
    app.Step();
  }
  void MoveTo(const Ref<GameObject>& stone, float x, float y) {
    finger = app.ScreenPointOf({x, y, stone->transform.position.z});
    app.TouchMoved(finger);
    app.Step();
  }
  void Release() {
    app.TouchEnded(finger);
    app.Step();
  }
  // A drop whose centre lies exactly at (x, y).
  void DropAt(const Ref<GameObject>& stone, float x, float y) {
    Lift(stone);
    MoveTo(stone, x, y);
    stone->transform.position.x = x;
    stone->transform.position.y = y;
    Release();
  }
  // A finger's drag alone: nothing but the touches moves the stone.
  void DragTo(const Ref<GameObject>& stone, float x, float y) {
    Lift(stone);
    MoveTo(stone, x, y);
    Release();
  }
  void DropOn(const Ref<GameObject>& stone, const Ref<GameObject>& target) {
    Vector3 p = target->transform.position;
    DropAt(stone, p.x, p.y);
  }
  // The human's own discard: the rack goes to 14 and the token comes back at once.
  void Discard(const Ref<GameObject>& stone) {
    DropOn(stone, human().wpDiscardedP1);
    game().order = 1;
    app.RunFor(0.5f);
  }

  static std::string Notice() { return NotificationManager::notificationManager->notificationTxt->text; }
  // Lets the banner free itself, so the next notice shows.
  void ClearNotice() {
    app.RunFor(4.0f);
    NotificationManager::notificationManager->notificationTxt->text = "";
  }

  static bool OnSlot(const Ref<GameObject>& stone, bool top, float x) {
    auto slot = Slot(top, x);
    return slot && stone->transform.position.x == x &&
           std::fabs(stone->transform.position.y - slot->transform.position.y) < 1e-4f;
  }

  StoneManagerStart start;  // outlives the app, so the deal it starts never outlives it
  HeadlessApp app;
  Vector2 finger;
};

inline const std::vector<float> kTopFive = {-7.0f, -6.0f, -5.0f, -4.0f, -3.0f};
inline const std::vector<float> kBottomTen = {-7.0f, -6.0f, -5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f, 1.0f, 2.0f};

// The rack's 15 stones given faces: the first 14 on their slots, the last one the finishing stone.
struct Face {
  const char* tag;
  int number;
  bool top;
  float x;
};

class HumanFinish : public HumanPlay {
 protected:
  Ref<GameObject> Lay(const std::vector<Face>& faces) {
    std::vector<float> topXs, bottomXs;
    for (const auto& f : faces) (f.top ? topXs : bottomXs).push_back(f.x);
    StoneList all = Rack();
    // Top stones first in the rack's order, as Arrange lays them.
    std::vector<Face> ordered;
    for (const auto& f : faces)
      if (f.top) ordered.push_back(f);
    for (const auto& f : faces)
      if (!f.top) ordered.push_back(f);
    for (int i = 0; i < all.Count(); ++i) {
      all[i]->tag = ordered[static_cast<std::size_t>(i)].tag;
      StoneNumber::Name(all[i], ordered[static_cast<std::size_t>(i)].number);
    }
    Arrange(topXs, bottomXs);
    for (const auto& s : Rack())
      if (s->tag == faces.back().tag && StoneNumber::Of(s) == faces.back().number) return s;
    return nullptr;
  }
  int Points(int seat) { return Preferences::GetInt(PrefKeys::kPlayerRemainingNumber[seat - 1]); }
};

inline const std::vector<Face> kFourRuns = {
    {"Red", 1, true, -7.0f},     {"Red", 2, true, -6.0f},      {"Red", 3, true, -5.0f},     {"Blue", 4, true, -3.0f},
    {"Blue", 5, true, -2.0f},    {"Blue", 6, true, -1.0f},     {"Yellow", 7, false, -7.0f}, {"Yellow", 8, false, -6.0f},
    {"Yellow", 9, false, -5.0f}, {"Yellow", 10, false, -4.0f}, {"Black", 10, false, -2.0f}, {"Black", 11, false, -1.0f},
    {"Black", 12, false, 0.0f},  {"Black", 13, false, 1.0f},   {"Red", 9, false, 4.0f}};
