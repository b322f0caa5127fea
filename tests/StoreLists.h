#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "scenes/GameScenes.h"
#include "tiles/StoneManager.h"

// The store only exists once the game table is built, so its tests run on that scene.
inline HeadlessOptions TableOptions(std::uint32_t seed) {
  HeadlessOptions o;
  o.seed = seed;
  o.builder = BuildGameScene;
  return o;
}

inline StoneManager& sm() { return *StoneManager::stoneManager; }

// A master list of one colour's copy and the working list the reset fills from it.
struct CopyList {
  StoneList* master;
  StoneList* working;
  const char* colour;
};

// In the order the store lays the runs out.
inline std::vector<CopyList> CopyLists() {
  StoneManager& m = sm();
  return {{&m.defaultRed1, &m.red1, "Red"},          {&m.defaultRed2, &m.red2, "Red"},
          {&m.defaultYellow1, &m.yellow1, "Yellow"}, {&m.defaultYellow2, &m.yellow2, "Yellow"},
          {&m.defaultBlue1, &m.blue1, "Blue"},       {&m.defaultBlue2, &m.blue2, "Blue"},
          {&m.defaultBlack1, &m.black1, "Black"},    {&m.defaultBlack2, &m.black2, "Black"}};
}

// The two master lists of a colour; any name but red, yellow or blue is taken for black.
inline std::pair<StoneList*, StoneList*> Masters(const std::string& colour) {
  StoneManager& m = sm();
  if (colour == "Red") return {&m.defaultRed1, &m.defaultRed2};
  if (colour == "Yellow") return {&m.defaultYellow1, &m.defaultYellow2};
  if (colour == "Blue") return {&m.defaultBlue1, &m.defaultBlue2};
  return {&m.defaultBlack1, &m.defaultBlack2};
}

// All 106 stones, whatever list they are in now.
inline std::vector<Ref<GameObject>> AllStones() {
  std::vector<Ref<GameObject>> all;
  for (const CopyList& c : CopyLists())
    for (const auto& s : *c.master) all.push_back(s);
  for (const auto& s : sm().defaultFakeok) all.push_back(s);
  return all;
}

// Every working list of the store, by name; the master lists and the separators are not among them.
inline std::vector<std::pair<std::string, StoneList*>> WorkingLists() {
  StoneManager& m = sm();
  return {{"stones", &m.stones},
          {"fakeok", &m.fakeok},
          {"red1", &m.red1},
          {"red2", &m.red2},
          {"yellow1", &m.yellow1},
          {"yellow2", &m.yellow2},
          {"blue1", &m.blue1},
          {"blue2", &m.blue2},
          {"black1", &m.black1},
          {"black2", &m.black2},
          {"readyPer", &m.readyPer},
          {"istaka", &m.istaka},
          {"redStones", &m.redStones},
          {"yellowStones", &m.yellowStones},
          {"blueStones", &m.blueStones},
          {"blackStones", &m.blackStones},
          {"okStones", &m.okStones},
          {"mixed1", &m.mixed1},
          {"player1istaka", &m.player1istaka},
          {"player1istakaTop", &m.player1istakaTop},
          {"player1istakaBottom", &m.player1istakaBottom},
          {"player1Discarded", &m.player1Discarded},
          {"player1Mixed", &m.player1Mixed},
          {"player2istaka", &m.player2istaka},
          {"player2Discarded", &m.player2Discarded},
          {"player3istaka", &m.player3istaka},
          {"player3Discarded", &m.player3Discarded},
          {"player4istaka", &m.player4istaka},
          {"player4Discarded", &m.player4Discarded},
          {"barrenPer1", &m.barrenPer1},
          {"barrenPer2", &m.barrenPer2},
          {"barrenPer3", &m.barrenPer3},
          {"barrenPer4", &m.barrenPer4},
          {"readyPer1", &m.readyPer1},
          {"readyPer2", &m.readyPer2},
          {"readyPer3", &m.readyPer3},
          {"readyPer4", &m.readyPer4},
          {"openStoneList", &m.openStoneList}};
}

// Every one of the 106 stones in exactly one working list of the store, or the indicator.
// The stone a finish set aside lies in no list until the next hand gathers it again.
inline std::string StoneHomes(const GameObject* setAside = nullptr) {
  std::map<GameObject*, std::vector<std::string>> homes;
  for (const auto& [name, list] : WorkingLists())
    for (const auto& stone : *list) homes[stone.Get()].push_back(name);
  std::string faults;
  for (const auto& stone : AllStones()) {
    auto& in = homes[stone.Get()];
    bool indicator = sm().indicatorStone.Get() == stone.Get();
    std::size_t count = in.size() + (indicator ? 1u : 0u);
    if (count == 0 && stone.Get() == setAside) continue;
    if (count != 1) {
      faults += stone->tag + " " + stone->name + " in " + std::to_string(count) + " places:";
      for (const auto& n : in) faults += " " + n;
      if (indicator) faults += " indicator";
      faults += "; ";
    }
  }
  return faults;
}
