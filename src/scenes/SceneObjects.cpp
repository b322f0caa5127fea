#include "scenes/SceneObjects.h"

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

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
