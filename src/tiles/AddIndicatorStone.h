#pragma once

// Draws the indicator from the pool and turns it face up at its spot.
class AddIndicatorStone {
 public:
  void AddIt();
};
