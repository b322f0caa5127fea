#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

// The two gold labels of the table; the stored "goldCount" is the truth they follow.
class GoldManager : public Component {
 public:
  static inline Ref<GoldManager> goldManager;

  Ref<Text> goldTxt, goldCountTxt;
  float cntFloat = 0.0f;

  void Awake() override;

  void SetCnt(float x);
  void GoldCountCounter();
  void SetGold(int g);
  float GetCnt();
};
