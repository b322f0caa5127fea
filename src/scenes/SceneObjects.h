#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Scene;
class Text;
class Toggle;
struct Sprite;

// The scenes' palette: the colours of their screens, panels, controls and labels.
namespace SceneLooks {
inline constexpr Color kBackColour{0.08f, 0.2f, 0.12f};  // behind the start-up and splash screens
inline constexpr Color kPanelColour{0.12f, 0.16f, 0.22f, 0.96f};
inline constexpr Color kButtonColour{0.2f, 0.55f, 0.3f};
inline constexpr Color kLabelColour = Color::White();
inline constexpr Color kPotColour{1.0f, 0.85f, 0.2f};  // the pot's count on the table
// Amber, deep enough that the white caption of the chosen stake reads over it.
inline constexpr Color kHighlightColour{0.68f, 0.42f, 0.04f};
// The result panel's own look: deep enough that its white standings read over it.
inline constexpr Color kResultPanelColour{0.1f, 0.2f, 0.27f, 0.97f};
inline constexpr Color kFieldColour{0.95f, 0.95f, 0.95f};
// Near the other tabs' pictures under the buttons' tint.
inline constexpr Color kStatisticsTabColour{0.06f, 0.17f, 0.11f};
// The whole canvas, for the screens that fill it.
inline constexpr Vector2 kCanvasSize{1920.0f, 1080.0f};
}  // namespace SceneLooks

// A canvas element: its rectangle relative to its UI parent (none: the canvas itself).
Ref<GameObject> MakeUI(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size);

// A label in its own canvas element, in the labels' colour.
Ref<Text> MakeLabel(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                    const std::string& text = "");

// A toggle's box and tick: their pictures, and the box's place and size within the toggle.
struct ToggleMarks {
  Ref<Sprite> box;
  Ref<Sprite> tick;
  Vector2 center;
  Vector2 size;
};

// A toggle in its own canvas element, its box at the marks' place with the tick inside it as the
// toggle's graphic; neither picture takes touches from the toggle.
Ref<Toggle> MakeToggle(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                       const ToggleMarks& marks);
