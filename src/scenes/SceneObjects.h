#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Scene;

// A canvas element: its rectangle relative to its UI parent (none: the canvas itself).
Ref<GameObject> MakeUI(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size);
