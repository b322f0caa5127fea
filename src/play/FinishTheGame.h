#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"

// The hand-result panel.
// FIXME: only the picture slots that the tile-store reset empties; the panel itself comes later.
class FinishTheGame : public Component {
 public:
  static inline Ref<FinishTheGame> finishTheGame;

  List<Ref<GameObject>> wpLstTop2D, wpLstBottom2D;
  Ref<GameObject> goIndicator;

  void Awake() override;
};
