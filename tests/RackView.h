#pragma once

#include <cmath>
#include <string>

#include "StoreLists.h"
#include "platform/core/GameObject.h"
#include "platform/sequencing/Tweens.h"
#include "tiles/StoneManager.h"
#include "tiles/WayPoints.h"

// How the human's rack reads, and what must hold of it once nothing on it moves.

inline std::string Label(const Ref<GameObject>& stone) {
  if (stone->tag == "Ok") return "OK";
  return std::string(1, stone->tag == "Black" ? 'K' : stone->tag[0]) + stone->name;
}

inline bool At(const Ref<GameObject>& stone, const Ref<GameObject>& slot) {
  return std::fabs(stone->transform.position.x - slot->transform.position.x) < 1e-4f &&
         std::fabs(stone->transform.position.y - slot->transform.position.y) < 1e-4f;
}

// The row slot by slot, "." for a free slot, "+" between stones that share one.
inline std::string Row(bool top) {
  const StoneList& slots = top ? WayPoints::wayPoints->wpTopList : WayPoints::wayPoints->wpBottomList;
  const StoneList& stones = top ? sm().player1istakaTop : sm().player1istakaBottom;
  std::string out;
  for (const auto& slot : slots) {
    std::string cell;
    for (const auto& stone : stones)
      if (At(stone, slot)) {
        if (!cell.empty()) cell += '+';
        cell += Label(stone);
      }
    if (!out.empty()) out += ' ';
    out += cell.empty() ? std::string(".") : cell;
  }
  return out;
}

// A stone sliding into place does not lie on its slot yet.
inline bool RackMoving() {
  for (const StoneList* row : {&sm().player1istakaTop, &sm().player1istakaBottom})
    for (const auto& stone : *row)
      if (Tweens::IsTweening(stone)) return true;
  return false;
}

inline std::string Rows() { return "top    " + Row(true) + "\nbottom " + Row(false); }

// A listed stone off every slot of its own row, two stones on one slot, a slot whose tag does not
// say whether a stone of its row lies on it. Empty when all holds.
inline std::string RackFaults() {
  std::string faults;
  for (bool top : {true, false}) {
    const std::string row = top ? "top " : "bottom ";
    const StoneList& slots = top ? WayPoints::wayPoints->wpTopList : WayPoints::wayPoints->wpBottomList;
    const StoneList& stones = top ? sm().player1istakaTop : sm().player1istakaBottom;
    for (const auto& stone : stones) {
      int on = 0;
      for (const auto& slot : slots) on += At(stone, slot) ? 1 : 0;
      const Vector3& p = stone->transform.position;
      if (on == 0)
        faults += row + Label(stone) + " lies off its row's slots, at (" + std::to_string(p.x) + ", " +
                  std::to_string(p.y) + "); ";
    }
    for (const auto& slot : slots) {
      int on = 0;
      for (const auto& stone : stones) on += At(stone, slot) ? 1 : 0;
      if (on > 1) faults += row + slot->name + " holds " + std::to_string(on) + " stones; ";
      if (slot->tag != (on > 0 ? "Full" : "Empty")) faults += row + slot->name + " is " + slot->tag + "; ";
    }
  }
  return faults;
}
