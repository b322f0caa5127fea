#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Camera;
class Renderer;

// Backs the camera off until the table's left edge is in view, on any screen shape.
class SetCameraPos : public Component {
 public:
  Ref<Camera> cam;
  Ref<GameObject> left;

  void Awake() override;

 private:
  Ref<Renderer> leftRenderer;
  void SetIt();
};
