/*
 * Splits a list into okeys and other stones and compares the colours of the others with the first
 * of them.
 */
#include "tiles/ColorControl.h"

#include "platform/core/GameObject.h"
#include "services/CatchAll.h"

void ColorControl::Awake() { RegisterSingleton(colorControl); }

bool ColorControl::ControlIt(const StoneList& lst) {
  bool valid = false;
  CatchAll([this, &lst, &valid] {
    colorControlLst.Clear();
    okLst.Clear();
    cnt = 0;
    tag1.clear();
    for (const auto& stone : lst) {
      if (stone->tag == "Ok")
        okLst.Add(stone);
      else
        colorControlLst.Add(stone);
    }
    if (colorControlLst.Empty()) return;
    tag1 = colorControlLst[0]->tag;
    for (const auto& stone : colorControlLst)
      if (stone->tag == tag1) ++cnt;
    // Red, Red, Ok counts 2 of 2 and passes; Red, Blue counts 1 of 2 and fails.
    valid = cnt == colorControlLst.Count();
  });
  return valid;
}
