/*
 * Sorts stones by tag into the five lists of StoneManager and empties the source. The list passed
 * in must not be one of those five, since they are cleared before it is read.
 */
#include "tiles/DividIntoColors.h"

#include "platform/core/GameObject.h"
#include "tiles/StoneManager.h"

void DividIntoColors::DividIntoColorsIt(StoneList& lst) {
  auto& sm = *StoneManager::stoneManager;
  sm.redStones.Clear();
  sm.yellowStones.Clear();
  sm.blueStones.Clear();
  sm.blackStones.Clear();
  sm.okStones.Clear();
  for (const auto& stone : lst) {
    const std::string& tag = stone->tag;
    if (tag == "Red")
      sm.redStones.Add(stone);
    else if (tag == "Yellow")
      sm.yellowStones.Add(stone);
    else if (tag == "Blue")
      sm.blueStones.Add(stone);
    else if (tag == "Black")
      sm.blackStones.Add(stone);
    else if (tag == "Ok")
      sm.okStones.Add(stone);
  }
  // A stone with another tag, such as an "Empty" separator, went into no list and is dropped here.
  lst.Clear();
}
