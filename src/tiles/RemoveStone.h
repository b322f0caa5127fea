#pragma once

// Trims a seat's rack list back to a count, last stones first.
class RemoveStone {
 public:
  void RemoveIt(int plyr, int stonesCnt);
};
