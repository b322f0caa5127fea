#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Adds a finished game's places to the lifetime statistics of the four seats.
class SaveStatistics : public Component {
 public:
  static inline Ref<SaveStatistics> saveStatistics;

 private:
  int score = 0, totalScore = 0;
  int puan2 = 0, puan3 = 0, puan4 = 0;

 public:
  void Awake() override;

  void SaveIt();

 private:
  void GiveFirst(int seat);
  void GiveSecond(int seat);
  void GiveThird(int seat);
};
