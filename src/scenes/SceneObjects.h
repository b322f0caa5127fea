#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Scene;

// The looks the scenes' panels and controls share.
namespace SceneLooks {
inline constexpr Color kPanelColour{0.12f, 0.16f, 0.22f, 0.96f};
inline constexpr Color kButtonColour{0.2f, 0.55f, 0.3f};
}  // namespace SceneLooks

// A canvas element: its rectangle relative to its UI parent (none: the canvas itself).
Ref<GameObject> MakeUI(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size);
