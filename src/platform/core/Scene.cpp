/*
 * Creates a scene's things and looks them up by name or tag. Each Create method stores the new
 * thing behind a unique_ptr and returns a borrowed Ref, which survives growth of the vector
 * because the thing itself does not move. Release and Adopt hand an object's ownership from one
 * scene to another.
 */
#include "platform/core/Scene.h"

#include <algorithm>

Scene::Scene(int buildIndex_) : buildIndex(buildIndex_) {}

Scene::~Scene() = default;

Ref<GameObject> Scene::CreateObject(const std::string& name, const std::string& tag) {
  // The counter only rises, so it never gives out the same index twice, even after Release
  // shortens the vector.
  objects.push_back(std::make_unique<GameObject>(this, name, tag, nextCreationIndex++));
  return objects.back().get();
}

Ref<Material> Scene::CreateMaterial(const std::string& name, Color color, const std::string& texture) {
  materials.push_back(std::make_unique<Material>(Material{name, color, texture}));
  return materials.back().get();
}

Ref<Sprite> Scene::CreateSprite(const std::string& name, const std::string& picture) {
  sprites.push_back(std::make_unique<Sprite>(Sprite{name, picture.empty() ? name : picture}));
  return sprites.back().get();
}

Ref<AnimatorController> Scene::CreateAnimatorController(const std::string& name) {
  controllers.push_back(std::make_unique<AnimatorController>());
  controllers.back()->name = name;
  return controllers.back().get();
}

Ref<AudioClip> Scene::CreateClip(const std::string& name) {
  clips.push_back(std::make_unique<AudioClip>(AudioClip{name}));
  return clips.back().get();
}

Ref<GameObject> Scene::FindByName(const std::string& name) const {
  for (auto& o : objects)
    if (o->name == name) return o.get();
  return nullptr;
}

List<Ref<GameObject>> Scene::FindAllByTag(const std::string& tag) const {
  List<Ref<GameObject>> found;
  for (auto& o : objects)
    if (o->tag == tag) found.Add(o.get());
  return found;
}

Ref<Sprite> Scene::FindSprite(const std::string& name) const {
  for (auto& s : sprites)
    if (s->name == name) return s.get();
  return nullptr;
}

// Returns null when this scene does not own the object; otherwise later objects move down one
// place, which changes their ObjectAt index.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.get() == object; });
  if (it == objects.end()) return nullptr;
  // Ownership is taken out first, since erasing a filled slot would destroy the object.
  auto owned = std::move(*it);
  objects.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  // Has to come before the push_back, whose move leaves the parameter empty.
  object->MoveToScene(this);
  objects.push_back(std::move(object));
}
