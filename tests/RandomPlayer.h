#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "RackView.h"
#include "StoreLists.h"
#include "menus/PanelControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/sequencing/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/world/Camera.h"
#include "platform/world/Physics.h"
#include "play/DragAndDrop.h"
#include "play/StartTheGame.h"
#include "scenes/TableLayout.h"
#include "tiles/WayPoints.h"

// An impatient player: taps and drags at random screen points and moments, half of them aimed at
// what the table shows, with no regard for slides, tweens or whose turn it is. Its own random
// source is apart from the game's, so a run replays from its seed.
class RandomPlayer {
 public:
  struct Input {
    int frame;
    std::string kind;
    Vector2 at;
    std::string hit;
  };

  RandomPlayer(HeadlessApp& app, std::uint32_t seed) : app(app), rng(seed ^ 0x9e3779b9u) {
    for (const auto& object : app.engine().ActiveScene()->Objects())
      if (object->GetComponent<Button>() || object->GetComponent<Toggle>() || object->GetComponent<InputField>())
        controls.push_back(object.get());
  }

  // Plans the next gesture when the last one is done, then gives the platform this frame's touches.
  void BeforeFrame(int frame) {
    now = frame;
    if (pending.empty() && frame >= idleUntil) {
      Plan();
      // Now and then a breath after a gesture, long enough for the rack to settle and be seen.
      if (!pending.empty() && Chance(0.3)) idleUntil = pending.back().frame + Int(16, 40);
    }
    while (!pending.empty() && pending.front().frame <= frame) {
      Pending p = pending.front();
      pending.pop_front();
      switch (p.phase) {
        case Phase::Began:
          app.TouchBegan(p.at, p.fingers);
          down = true;
          break;
        case Phase::Moved:
          app.TouchMoved(p.at, p.fingers);
          ++moves;  // told with the release, so the log reaches further back
          continue;
        case Phase::Ended:
          app.TouchEnded(p.at, p.fingers);
          down = false;
          released = frame;
          if (moves > 0) p.kind += " after " + std::to_string(moves) + " moves";
          break;
      }
      moves = 0;
      Log(p.kind, p.at, p.hit);
    }
  }

  bool FingerDown() const { return down; }
  int ReleasedAt() const { return released; }
  // What the game did, among the inputs, so a report reads as a story.
  void Note(const std::string& what) { Log("game: " + what, {0.0f, 0.0f}, ""); }

  std::string LastInputs() const {
    std::string out;
    char line[200];
    for (const auto& in : log) {
      if (in.kind.rfind("game: ", 0) == 0)
        std::snprintf(line, sizeof line, "  frame %d: %s\n", in.frame, in.kind.c_str());
      else
        std::snprintf(line, sizeof line, "  frame %d: %s at (%.0f, %.0f)%s%s\n", in.frame, in.kind.c_str(), in.at.x,
                      in.at.y, in.hit.empty() ? "" : " on ", in.hit.c_str());
      out += line;
    }
    return out;
  }

  bool echo = false;  // every input as it is given, for a replay
  int taps = 0, drags = 0, rackDrops = 0, presses3D = 0, resorts = 0, resortsInSlides = 0, controlTaps = 0,
      twoFinger = 0, idles = 0;

 private:
  enum class Phase { Began, Moved, Ended };
  struct Pending {
    int frame;
    Phase phase;
    Vector2 at;
    int fingers;
    std::string kind;
    std::string hit;
  };
  struct Target {
    Vector2 at;
    std::string what;
    bool rackSlot = false;
  };

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng); }

  void Log(const std::string& kind, Vector2 at, const std::string& hit) {
    log.push_back({now, kind, at, hit});
    if (echo) std::printf("  frame %d: %s at (%.0f, %.0f) %s\n", now, kind.c_str(), at.x, at.y, hit.c_str());
    if (log.size() > 24) log.pop_front();
  }

  Vector2 World(Vector3 p) const { return app.ScreenPointOf(p); }
  // A stone's face, where a finger lands on it.
  Vector2 Face(const Ref<GameObject>& stone) const {
    Vector3 p = stone->transform.position;
    return World({p.x, p.y, p.z - 0.4f});
  }

  Target Anywhere() {
    Vector2 at{static_cast<float>(Int(0, 1919)), static_cast<float>(Int(0, 1079))};
    RaycastHit hit;
    std::string what;
    if (auto camera = Camera::main(); camera && Physics::Raycast(camera->ScreenPointToRay(at), hit))
      what = "(" + hit.gameObject->tag + " " + hit.gameObject->name + ")";
    return {at, what};
  }

  static std::string Describe(const Ref<GameObject>& stone, const char* where) {
    return std::string(where) + " " + stone->tag + " " + stone->name;
  }

  bool RackStone(Target& t) {
    const StoneList& top = sm().player1istakaTop;
    const StoneList& bottom = sm().player1istakaBottom;
    const int n = top.Count() + bottom.Count();
    if (n == 0) return false;
    const int k = Int(0, n - 1);
    const bool inTop = k < top.Count();
    const auto& stone = inTop ? top[k] : bottom[k - top.Count()];
    t = {Face(stone), Describe(stone, inTop ? "top-row stone" : "bottom-row stone")};
    return true;
  }

  Target RackSlot(int row = -1) {
    const bool top = row < 0 ? Chance(0.5) : row == 1;
    const StoneList& slots = top ? WayPoints::wayPoints->wpTopList : WayPoints::wayPoints->wpBottomList;
    const auto& slot = slots[Int(0, slots.Count() - 1)];
    return {World(slot->transform.position),
            std::string(top ? "top" : "bottom") + " slot " + slot->name + " (" + slot->tag + ")", true};
  }

  Target PoolTop() {
    if (sm().stones.Empty()) return {World(TableGeometry::kPoolSpot), "the empty pool"};
    return {Face(sm().stones[0]), Describe(sm().stones[0], "pool top")};
  }

  Target Seat4Pile() {
    const StoneList& pile = sm().player4Discarded;
    if (pile.Empty()) return {World(TableGeometry::kDiscardSpot[3]), "seat 4's empty pile"};
    return {Face(pile[pile.Count() - 1]), Describe(pile[pile.Count() - 1], "seat 4's pile top")};
  }

  Target OwnPile() { return {World(TableGeometry::kDiscardSpot[0]), "the own discard spot"}; }
  Target Indicator() { return {World(TableGeometry::kIndicatorSpot), "the indicator area"}; }

  Target Button3D() {
    static const char* const names[] = {"reOrderSerial", "reOrderSerial", "reOrderTwin",
                                        "reOrderTwin",   "extraOkBtn",    "goToTwinBtn"};
    const std::string name = names[Int(0, 5)];
    auto button = app.Find(name);
    if (!button->activeInHierarchy()) button = app.Find(name + "1");
    return {World(button->transform.position), name};
  }

  // A control that is active and shows; mostly one the panel in front lets through.
  bool Control(Target& t) {
    const Scene::TouchHold& hold = app.engine().ActiveScene()->touchHold;
    std::vector<GameObject*> shown, inFront;
    for (GameObject* c : controls) {
      if (!c->activeInHierarchy()) continue;
      const Vector3 s = c->HierarchyScale();
      if (s.x < 0.01f || s.y < 0.01f) continue;
      shown.push_back(c);
      if (!hold.modalRoot) continue;
      bool reach = false;
      for (GameObject* p = c; p && !reach; p = p->transform.parent.Get()) reach = p == hold.modalRoot;
      for (GameObject* r : hold.reachable) reach = reach || r == c;
      if (reach) inFront.push_back(c);
    }
    // Half the time for a panel in front, what makes it go: a close, a continue, a play.
    std::vector<GameObject*> dismiss;
    for (GameObject* c : inFront) {
      const std::string& n = c->name;
      if (n.find("lose") != std::string::npos || n.find("ontinue") != std::string::npos ||
          n.find("PlayBtn") != std::string::npos || n == "reDistributionBtn" || n == "newAGameBtn")
        dismiss.push_back(c);
    }
    const std::vector<GameObject*>& from = !dismiss.empty() && Chance(0.5)   ? dismiss
                                           : !inFront.empty() && Chance(0.8) ? inFront
                                                                             : shown;
    if (from.empty()) return false;
    GameObject* c = from[static_cast<std::size_t>(Int(0, static_cast<int>(from.size()) - 1))];
    t = {app.ScreenPointOfObject(Ref<GameObject>(c)), "control " + c->name};
    return true;
  }

  Target AimedStart() {
    Target t;
    switch (Int(0, 9)) {
      case 0:
      case 1:
      case 2:
        if (RackStone(t)) return t;
        return PoolTop();
      case 3:
        return PoolTop();
      case 4:
        return Seat4Pile();
      case 5:
        return OwnPile();
      case 6:
        return Indicator();
      case 7:
        return RackSlot();
      case 8:
        return Button3D();
      default:
        if (Control(t)) return t;
        return Anywhere();
    }
  }

  Target DropPoint() {
    switch (Int(0, 7)) {
      case 0:
      case 1:
      case 2:
        return RackSlot();
      case 3:
      case 4:
        return OwnPile();
      case 5:
        return Seat4Pile();
      case 6:
        return Indicator();
      default:
        return Anywhere();
    }
  }

  void Push(int at, Phase phase, Vector2 p, const std::string& kind, const std::string& hit = "", int fingers = 1) {
    pending.push_back({at, phase, p, fingers, kind, hit});
  }

  void Tap(const Target& t, const char* kind) {
    ++taps;
    Push(now, Phase::Began, t.at, std::string(kind) + " down", t.what);
    Push(now + Int(1, 4), Phase::Ended, t.at, std::string(kind) + " up");
  }

  void Drag(const Target& from, const Target& to, int fingers = 1) {
    ++drags;
    if (to.rackSlot && from.what.find("stone") != std::string::npos) ++rackDrops;
    const char* kind = fingers == 1 ? "drag" : "two-finger drag";
    int f = now;
    Push(f, Phase::Began, from.at, std::string(kind) + " down", from.what, fingers);
    // Sometimes a flick of a frame or three, sometimes a slow carry.
    const int moves = Chance(0.3) ? Int(0, 2) : Int(3, 12);
    for (int i = 1; i <= moves; ++i) {
      const float k = static_cast<float>(i) / static_cast<float>(moves + 1);
      f += Chance(0.8) ? 1 : Int(2, 6);
      Vector2 p{from.at.x + (to.at.x - from.at.x) * k, from.at.y + (to.at.y - from.at.y) * k};
      Push(f, Phase::Moved, p, std::string(kind) + " move", "", fingers);
    }
    f += 1;
    Push(f, Phase::Moved, to.at, std::string(kind) + " move", "", fingers);
    Push(f + Int(1, 2), Phase::Ended, to.at, std::string(kind) + " up", to.what, fingers);
  }

  void Press3D() {
    ++presses3D;
    Target t = Button3D();
    if (t.what.rfind("reOrder", 0) == 0) {
      ++resorts;
      if (RackMoving()) ++resortsInSlides;
    }
    Tap(t, "press");
  }

  void Plan() {
    // While stones slide, the impatient player presses a re-sort or drops another stone more often.
    if (RackMoving() && Chance(0.35)) {
      Target stone;
      if (Chance(0.5) || !RackStone(stone))
        Press3D();
      else
        Drag(stone, RackSlot(Chance(0.7) ? 0 : 1));
      return;
    }
    // A panel in front takes every touch: the player jabs at it until it goes.
    if (app.engine().ActiveScene()->touchHold.modalRoot && Chance(0.6)) {
      Target t;
      if (Control(t)) {
        ++controlTaps;
        Tap(t, "control tap");
        return;
      }
    }
    // A turn's move, made at once, slides or not: draw or take onto 14, discard or finish from 15.
    if (StartTheGame::startTheGame->order == 1 && StartTheGame::startTheGame->gameState &&
        !PanelControl::panelControl->openPnl && Chance(0.25)) {
      const int rack = sm().player1istakaTop.Count() + sm().player1istakaBottom.Count();
      Target stone;
      if (rack == 14) {
        Drag(Chance(0.7) ? PoolTop() : Seat4Pile(), RackSlot());
        return;
      }
      if (rack == 15 && RackStone(stone)) {
        Drag(stone, Chance(0.9) ? OwnPile() : Indicator());
        return;
      }
    }
    const int roll = Int(0, 99);
    if (roll < 22) {
      ++idles;
      idleUntil = now + (Chance(0.8) ? Int(1, 40) : Int(60, 400));
    } else if (roll < 44) {
      Tap(Chance(0.5) ? AimedStart() : Anywhere(), "tap");
    } else if (roll < 74) {
      if (Chance(0.5)) {
        // What a player means by a drag: draw, take, discard, re-place, finish.
        Target from;
        switch (Int(0, 4)) {
          case 0:
            Drag(PoolTop(), RackSlot());
            return;
          case 1:
            Drag(Seat4Pile(), RackSlot());
            return;
          default:
            if (!RackStone(from)) from = PoolTop();
            Drag(from, DropPoint());
            return;
        }
      }
      Drag(Chance(0.5) ? AimedStart() : Anywhere(), Chance(0.5) ? DropPoint() : Anywhere());
    } else if (roll < 86) {
      Press3D();
    } else if (roll < 97) {
      Target t;
      // With no panel up the only controls are the menu row's; a player does not live there.
      if (!app.engine().ActiveScene()->touchHold.modalRoot && Chance(0.7)) {
        Tap(Anywhere(), "tap");
        return;
      }
      if (!Control(t)) t = Anywhere();
      ++controlTaps;
      Tap(t, "control tap");
    } else {
      ++twoFinger;
      Drag(Chance(0.5) ? AimedStart() : Anywhere(), Anywhere(), 2);
    }
  }

  HeadlessApp& app;
  std::mt19937 rng;
  std::vector<GameObject*> controls;
  std::deque<Pending> pending;
  std::deque<Input> log;
  int now = 0;
  int idleUntil = 0;
  bool down = false;
  int released = -1000;
  int moves = 0;
};
