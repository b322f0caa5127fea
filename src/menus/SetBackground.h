/*
 * Holds ten materials, one of which is put on the background object's renderer.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/world/Material.h"

// The table surface in the stored background.
class SetBackground : public Component {
 public:
  static inline Ref<SetBackground> setBackground;

  Ref<GameObject> background;
  Ref<Material> background1Mt, background2Mt, background3Mt, background4Mt, background5Mt, background6Mt, background7Mt,
      background8Mt, background9Mt, background10Mt;

  void Awake() override;
  // Reads the stored number afresh, so store a new one before calling this.
  void SetIt();
};
