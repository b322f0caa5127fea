#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/List.h"
#include "platform/Ref.h"

// The hand-result panel.
// FIXME: only the picture slots that the tile-store reset empties; the panel itself comes later.
class FinishTheGame : public Component {
 public:
  static inline Ref<FinishTheGame> finishTheGame;

  List<Ref<GameObject>> wpLstTop2D, wpLstBottom2D;
  Ref<GameObject> goIndicator;

  void Awake() override;
};
