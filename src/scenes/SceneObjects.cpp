/*
 * Makes the canvas elements the scene builders share: MakeLabel and MakeToggle both start from
 * MakeUI, which creates the object, hangs it under its parent and gives it its rectangle.
 */
#include "scenes/SceneObjects.h"

#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

Ref<GameObject> MakeUI(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size) {
  auto o = scene.CreateObject(name);
  o->transform.parent = parent.Get();
  o->uiRect = UIRect{center, size};
  return o;
}

Ref<Text> MakeLabel(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                    const std::string& text) {
  auto label = MakeUI(scene, name, parent, center, size)->AddComponent<Text>();
  label->text = text;
  label->color = SceneLooks::kLabelColour;
  return label;
}

Ref<Toggle> MakeToggle(Scene& scene, const std::string& name, Ref<GameObject> parent, Vector2 center, Vector2 size,
                       const ToggleMarks& marks) {
  auto o = MakeUI(scene, name, parent, center, size);
  auto toggle = o->AddComponent<Toggle>();
  // The box hangs under the toggle and the tick under the box, so the tick's centre of zero keeps
  // it in the middle of the box wherever the marks place that.
  auto box = MakeUI(scene, name + "Box", o, marks.center, marks.size)->AddComponent<Image>();
  box->sprite = marks.box;
  box->raycastTarget = false;
  auto tick = MakeUI(scene, name + "Tick", box->gameObject, {0.0f, 0.0f}, marks.size)->AddComponent<Image>();
  tick->sprite = marks.tick;
  tick->raycastTarget = false;
  toggle->graphic = tick;
  return toggle;
}
