/*
 * Places UI elements on the screen and decides which one takes a touch. TopmostAt walks the
 * elements in DrawOrder, turns each into a pixel rectangle through ScreenRect and CanvasRect, and
 * keeps the last one hit. The hold set by HoldTouches and KeepReachable lives in the scene and can
 * then veto that result; InReach applies the same test to a single element.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

Vector2 Canvas::CanvasToScreen(Vector2 c) {
  // Canvas coordinates have their origin at the screen's centre, and each axis scales on its own.
  // On a 1000 by 500 screen, canvas (0, 0) is pixel (500, 250).
  float sx = static_cast<float>(Screen::width()) / referenceWidth;
  float sy = static_cast<float>(Screen::height()) / referenceHeight;
  return {c.x * sx + static_cast<float>(Screen::width()) * 0.5f,
          c.y * sy + static_cast<float>(Screen::height()) * 0.5f};
}

Vector2 Canvas::ScreenToCanvas(Vector2 s) {
  float sx = static_cast<float>(Screen::width()) / referenceWidth;
  float sy = static_cast<float>(Screen::height()) / referenceHeight;
  return {(s.x - static_cast<float>(Screen::width()) * 0.5f) / sx,
          (s.y - static_cast<float>(Screen::height()) * 0.5f) / sy};
}

// Walks up the parents, scaling before adding each parent's centre. With centre (10, 0), size (20,
// 20) and a parent at (100, 0) with scale 2, the centre becomes (120, 0) and the size (40, 40).
// The element's own scale changes its size, not its centre.
bool Canvas::CanvasRect(const GameObject& element, Vector2& center, Vector2& size) {
  if (!element.uiRect) return false;
  center = element.uiRect->center;
  Vector3 own = element.transform.localScale;
  size = {element.uiRect->size.x * own.x, element.uiRect->size.y * own.y};
  for (const GameObject* p = element.transform.parent; p; p = p->transform.parent) {
    Vector3 ps = p->transform.localScale;
    center = {center.x * ps.x, center.y * ps.y};
    size = {size.x * ps.x, size.y * ps.y};
    if (p->uiRect) center = center + p->uiRect->center;
  }
  return true;
}

bool Canvas::ScreenRect(const GameObject& element, Vector2& min, Vector2& max) {
  Vector2 center, size;
  if (!CanvasRect(element, center, size)) return false;
  Vector2 a = CanvasToScreen({center.x - size.x * 0.5f, center.y - size.y * 0.5f});
  Vector2 b = CanvasToScreen({center.x + size.x * 0.5f, center.y + size.y * 0.5f});
  // A negative scale swaps the corners, so they are sorted again.
  min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  max = {std::max(a.x, b.x), std::max(a.y, b.y)};
  return true;
}

namespace {
// Adds a parent before its children, so children draw over it. An object without a rectangle is
// left out, but its children are still visited.
void AppendSubtree(GameObject& o, std::vector<GameObject*>& out) {
  if (o.uiRect) out.push_back(&o);
  for (GameObject* child : o.Children()) AppendSubtree(*child, out);
}
}  // namespace

std::vector<GameObject*> Canvas::DrawOrder(const Scene& scene) {
  std::vector<GameObject*> roots;
  for (const auto& owned : scene.Objects())
    if (!owned->transform.parent && (owned->uiRect || owned->ChildCount() > 0)) roots.push_back(owned.get());
  // Roots of equal order keep their order in the scene.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const GameObject* a, const GameObject* b) { return a->RootOrder() < b->RootOrder(); });
  std::vector<GameObject*> order;
  order.reserve(scene.Objects().size());
  for (GameObject* root : roots) AppendSubtree(*root, order);
  return order;
}

namespace {
// A Button, Toggle or InputField counts even when it would ignore the click, so it still covers
// what lies beneath.
bool TakesClicks(const GameObject& o) {
  if (auto b = o.GetComponent<Button>()) return true;
  if (auto t = o.GetComponent<Toggle>()) return true;
  if (auto f = o.GetComponent<InputField>()) return true;
  auto image = o.GetComponent<Image>();
  return image && image->enabled && image->raycastTarget;
}

void Search(Scene& scene, Vector2 screen, GameObject*& top) {
  for (GameObject* element : Canvas::DrawOrder(scene)) {
    GameObject& o = *element;
    if (!o.uiRect || !o.activeInHierarchy() || !TakesClicks(o)) continue;
    Vector2 min, max;
    // The edges count as inside, so an element without area must be skipped or it could still be
    // hit.
    if (!Canvas::ScreenRect(o, min, max) || max.x - min.x <= 0.0f || max.y - min.y <= 0.0f) continue;
    // Later elements draw on top, so the search goes on and the last hit wins.
    if (screen.x >= min.x && screen.x <= max.x && screen.y >= min.y && screen.y <= max.y) top = &o;
  }
}

bool Within(const GameObject& element, const GameObject* root) {
  for (const GameObject* o = &element; o; o = o->transform.parent)
    if (o == root) return true;
  return false;
}

// Without a modal root nothing is held out. Otherwise the root's subtree stays open, and so do the
// kept elements with their subtrees, unless the hold is total.
bool HeldOut(const Scene::TouchHold& hold, const GameObject& element) {
  if (!hold.modalRoot || Within(element, hold.modalRoot)) return false;
  if (hold.total) return true;
  return std::none_of(hold.reachable.begin(), hold.reachable.end(),
                      [&](const GameObject* kept) { return Within(element, kept); });
}
}  // namespace

GameObject* Canvas::TopmostAt(Scene* active, Scene& persistent, Vector2 screen) {
  GameObject* top = nullptr;
  if (active) Search(*active, screen, top);
  // Searched second, so a hit in the persistent scene replaces one in the active scene.
  Search(persistent, screen, top);
  // What is drawn on top takes the touch or nothing does: a held-out element does not let the
  // touch through to whatever lies beneath it.
  if (top && active && HeldOut(active->touchHold, *top)) return nullptr;
  return top;
}

// A null modalRoot ends the hold; the list of reachable elements is left as it is.
void Canvas::HoldTouches(Scene& scene, GameObject* modalRoot, bool total) {
  scene.touchHold.modalRoot = modalRoot;
  scene.touchHold.total = total;
}

void Canvas::KeepReachable(GameObject& element) {
  // The element must already belong to a scene, whose hold keeps the list. Adding it twice has no
  // effect.
  auto& reachable = element.OwnerScene()->touchHold.reachable;
  if (std::find(reachable.begin(), reachable.end(), &element) == reachable.end()) reachable.push_back(&element);
}

bool Canvas::InReach(const GameObject& element) {
  const Scene* scene = element.OwnerScene();
  return !scene || !HeldOut(scene->touchHold, element);
}
