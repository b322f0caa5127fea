#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/List.h"
#include "platform/core/Ref.h"
#include "platform/world/AnimatorController.h"
#include "platform/world/Material.h"

class Camera;

// A scene owns its objects, materials, pictures, animations and sounds; everything else borrows.
class Scene {
 public:
  explicit Scene(int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return buildIndex; }

  Ref<GameObject> CreateObject(const std::string& name, const std::string& tag = "Untagged");
  Ref<Material> CreateMaterial(const std::string& name, Color color, const std::string& texture = "");
  // The picture key defaults to the name, for sprites whose name is what they show.
  Ref<Sprite> CreateSprite(const std::string& name, const std::string& picture = "");
  Ref<AnimatorController> CreateAnimatorController(const std::string& name);
  Ref<AudioClip> CreateClip(const std::string& name);

  // First object of that name, or empty.
  Ref<GameObject> FindByName(const std::string& name) const;
  List<Ref<GameObject>> FindAllByTag(const std::string& tag) const;
  Ref<Sprite> FindSprite(const std::string& name) const;

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
  int ObjectCount() const { return static_cast<int>(objects.size()); }
  GameObject* ObjectAt(int index) const { return objects[static_cast<std::size_t>(index)].get(); }

  // Persistent objects leave their scene whole.
  std::unique_ptr<GameObject> Release(GameObject* object);
  void Adopt(std::unique_ptr<GameObject> object);

  Ref<Camera> mainCamera;

  // Which canvas elements take touches while a panel holds them (Canvas::HoldTouches).
  struct TouchHold {
    GameObject* modalRoot = nullptr;
    // The elements kept in reach over a modal root, unless the hold is total.
    std::vector<GameObject*> reachable;
    bool total = false;
  };
  TouchHold touchHold;

 private:
  int buildIndex;
  int nextCreationIndex = 0;
  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::unique_ptr<Material>> materials;
  std::vector<std::unique_ptr<Sprite>> sprites;
  std::vector<std::unique_ptr<AnimatorController>> controllers;
  std::vector<std::unique_ptr<AudioClip>> clips;
};
