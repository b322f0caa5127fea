/*
 * Plays tweens and sequences by advancing a shared list of entries on each Update. Add creates an
 * entry and the setters find it again by id. Update drives free tweens through Advance and
 * sequences through AdvanceSequence, which calls Advance for the tweens placed in them. Advance
 * captures the start value, writes the eased one and ends in Complete. Completing or killing only
 * sets finished; Sweep frees entries once depth is back at 0, so callbacks may add or kill while a
 * pass still holds references.
 */
#include "platform/sequencing/TweenManager.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Exceptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"

namespace {
// Float sums of frame deltas fall a hair short of the duration they add up to.
constexpr float kTimeSlack = 1e-5f;
// Shared by all engines, so a handle kept from an earlier engine never names a new tween.
std::uint64_t nextId = 1;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Running() { return Engine::HasCurrent() ? &Engine::Current().Tweens() : nullptr; }

std::uint64_t TweenManager::CurrentFrame() const {
  // Without an engine the count of Update calls stands in. Update raises it first, so a tween made
  // between two updates already plays in the next one.
  return Engine::HasCurrent() ? Engine::Current().frameCount : updates;
}

// creation

TweenManager::Entry& TweenManager::Add(Kind kind, float duration) {
  auto entry = std::make_unique<Entry>();
  // Ids start at 1, which leaves 0 to mean no tween in the handles and lookups.
  entry->id = nextId++;
  entry->kind = kind;
  entry->bornFrame = CurrentFrame();
  entry->duration = std::max(duration, 0.0f);
  entry->ease = defaultEase;
  // The list owns entries by pointer, so the returned reference and the Entry pointers kept by
  // sequences stay valid when the vector grows.
  entries.push_back(std::move(entry));
  return *entries.back();
}

Tween TweenManager::AddTransform(Kind kind, GameObject* target, Vector3 to, float duration) {
  if (!target) throw NullReferenceException("tween without a target");
  Entry& e = Add(kind, duration);
  e.target = target;
  e.toVector = to;
  return Tween(e.id);
}

Tween TweenManager::AddMove(GameObject* target, Vector3 to, float duration) {
  return AddTransform(Kind::Move, target, to, duration);
}

Tween TweenManager::AddMoveUI(GameObject* target, Vector2 to, float duration) {
  if (!target) throw NullReferenceException("tween without a target");
  // Checked before Add, so a refused move leaves no entry behind.
  if (!target->uiRect)
    throw InvalidOperationException("a UI move of \"" + target->name + "\", which has no UI rectangle");
  return AddTransform(Kind::MoveUI, target, Vector3{to.x, to.y, 0.0f}, duration);
}

Tween TweenManager::AddRotate(GameObject* target, Vector3 eulerTo, float duration) {
  return AddTransform(Kind::Rotate, target, eulerTo, duration);
}

Tween TweenManager::AddScale(GameObject* target, Vector3 to, float duration) {
  return AddTransform(Kind::Scale, target, to, duration);
}

Tween TweenManager::AddValue(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration) {
  if (!getter || !setter) throw NullReferenceException("value tween without a getter or a setter");
  Entry& e = Add(Kind::Value, duration);
  e.getter = std::move(getter);
  e.setter = std::move(setter);
  e.toValue = to;
  return Tween(e.id);
}

// The duration of 0 is not used for a sequence: its end follows from length, which Place and
// AppendInterval extend.
TweenSequence TweenManager::AddSequence() { return TweenSequence(Add(Kind::Sequence, 0.0f).id); }

// settings

TweenManager::Entry* TweenManager::FindLive(std::uint64_t id, bool wantSequence) {
  if (id == 0) return nullptr;
  // Asking for the kind keeps a sequence id from reaching tween settings and a tween id from being
  // used as a sequence.
  for (auto& e : entries)
    if (e->id == id) return !e->finished && (e->kind == Kind::Sequence) == wantSequence ? e.get() : nullptr;
  return nullptr;
}

void TweenManager::SetEase(std::uint64_t tween, Ease ease) {
  if (Entry* e = FindLive(tween, false)) e->ease = ease;
}

void TweenManager::SetDelay(std::uint64_t tween, float seconds) {
  if (Entry* e = FindLive(tween, false)) e->delay = std::max(seconds, 0.0f);
}

void TweenManager::SetOnUpdate(std::uint64_t tween, std::function<void()> callback) {
  if (Entry* e = FindLive(tween, false)) e->onUpdate = std::move(callback);
}

void TweenManager::SetOnComplete(std::uint64_t tweenOrSequence, std::function<void()> callback) {
  // Both kinds have a completion callback, so the id is tried as a tween first and then as a
  // sequence.
  Entry* e = FindLive(tweenOrSequence, false);
  if (!e) e = FindLive(tweenOrSequence, true);
  if (e) e->onComplete = std::move(callback);
}

void TweenManager::Place(std::uint64_t sequence, std::uint64_t tween, bool join) {
  Entry* s = FindLive(sequence, true);
  Entry* t = FindLive(tween, false);
  if (!s || !t) return;
  if (t->sequence) throw InvalidOperationException("the tween already belongs to a sequence");
  // Its start value and its time would belong to two clocks at once.
  if (t->advanced) throw InvalidOperationException("a tween that has started playing cannot join a sequence");
  // A 2 s tween appended to an empty sequence starts at 0 and makes length 2. A 3 s tween joined
  // to it also starts at 0 and makes length 3, so the next append starts at 3.
  float start = join ? s->lastStart : s->length;
  t->sequence = s;
  s->items.push_back(Item{start, t, {}, false});
  s->lastStart = start;
  s->length = std::max(s->length, start + t->delay + t->duration);
}

void TweenManager::Append(std::uint64_t sequence, std::uint64_t tween) { Place(sequence, tween, false); }

void TweenManager::Join(std::uint64_t sequence, std::uint64_t tween) { Place(sequence, tween, true); }

void TweenManager::AppendInterval(std::uint64_t sequence, float seconds) {
  Entry* s = FindLive(sequence, true);
  if (!s) return;
  // The interval counts as a step: with length 2 and an interval of 1, a following Join starts at
  // 2 and a following Append at 3.
  s->lastStart = s->length;
  s->length += std::max(seconds, 0.0f);
}

void TweenManager::AppendCallback(std::uint64_t sequence, std::function<void()> callback) {
  Entry* s = FindLive(sequence, true);
  if (!s) return;
  s->items.push_back(Item{s->length, nullptr, std::move(callback), false});
  s->lastStart = s->length;
}

// queries

bool TweenManager::IsTweening(const GameObject* target) const {
  // Value tweens and sequences have no target; testing for one keeps a null argument from matching
  // them.
  return std::any_of(entries.begin(), entries.end(),
                     [&](auto& e) { return !e->finished && e->target && e->target == target; });
}

int TweenManager::LiveCount() const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->finished; }));
}

// frame step

void TweenManager::Update(float scaledDelta) {
  ++updates;
  // Frozen time moves nothing, not even a tween of no duration.
  if (scaledDelta <= 0.0f) return;
  std::uint64_t frame = CurrentFrame();
  // While depth is above 0 a kill from a callback only marks entries, so the reference e stays
  // valid to the end of its turn.
  ++depth;
  // Index loop: callbacks may add entries; those wait for the next frame.
  std::size_t count = entries.size();
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    Entry& e = *entries[i];
    // A tween in a sequence runs on its sequence's clock and must not be advanced here a second
    // time.
    if (e.finished || e.sequence || e.bornFrame == frame) continue;
    if (e.kind == Kind::Sequence)
      AdvanceSequence(e, e.elapsed + scaledDelta);
    else
      Advance(e, e.elapsed + scaledDelta);
  }
  --depth;
  Sweep();
}

// elapsed is the whole time on the tween's own clock, not a step. In a sequence it is the
// sequence's time minus the item's start, so a tween placed at 2 s and reached at 2.1 s begins
// with 0.1 s behind it.
void TweenManager::Advance(Entry& t, float elapsed) {
  // Set even while the delay runs, so Place refuses the tween from its first advance on.
  t.advanced = true;
  t.elapsed = elapsed;
  if (t.elapsed + kTimeSlack < t.delay) return;
  if (!t.started) {
    t.started = true;
    CaptureStart(t);
  }
  // The slack can let a tween begin a hair before its delay is over; the clamp keeps its local
  // time from going negative.
  float local = std::max(t.elapsed - t.delay, 0.0f);
  bool atEnd = local >= t.duration - kTimeSlack;
  // With delay 0.5, duration 2 and elapsed 1.5, local is 1 and progress 0.5, which OutQuad turns
  // into 0.75. A duration of 0 is at its end at once, so the division is not reached.
  Write(t, atEnd, atEnd ? 1.0f : ApplyEase(t.ease, local / t.duration));
  // The setter of a value tween runs inside Write and may have killed this tween.
  if (t.onUpdate && !t.finished) {
    // A copy: the callback may replace itself through its handle.
    auto call = t.onUpdate;
    Guard("tween update", call);
  }
  if (atEnd) Complete(t, "tween completion");
}

void TweenManager::AdvanceSequence(Entry& s, float elapsed) {
  s.advanced = true;
  s.elapsed = elapsed;
  // Items start in order; a callback may append to this sequence, so no references are kept across calls.
  for (std::size_t i = 0; i < s.items.size() && !s.finished; ++i) {
    float start = s.items[i].start;
    if (elapsed + kTimeSlack < start) break;
    if (Entry* t = s.items[i].tween) {
      if (!t->finished) Advance(*t, elapsed - start);
    } else if (!s.items[i].done) {
      // The loop walks the items from the first on every update; done keeps a callback from
      // running again.
      s.items[i].done = true;
      auto call = s.items[i].callback;
      if (call) Guard("sequence callback", call);
    }
  }
  if (s.finished || elapsed + kTimeSlack < s.length) return;
  // A delay raised after placing is not counted in length, so a tween still playing holds the
  // completion back. An empty sequence completes on its first advance.
  for (const Item& item : s.items)
    if (item.tween && !item.tween->finished) return;
  Complete(s, "sequence completion");
}

// Runs once, when the delay is over, so the tween starts from wherever earlier tweens have left
// the target by then.
void TweenManager::CaptureStart(Entry& t) {
  switch (t.kind) {
    case Kind::Move:
      t.fromVector = t.target->transform.position;
      break;
    case Kind::MoveUI:
      // A rectangle taken away since is left alone; the tween still runs to its end.
      if (t.target->uiRect) t.fromVector = {t.target->uiRect->center.x, t.target->uiRect->center.y, 0.0f};
      break;
    case Kind::Rotate:
      t.fromVector = t.target->transform.eulerAngles;
      break;
    case Kind::Scale:
      t.fromVector = t.target->transform.localScale;
      break;
    case Kind::Value:
      Guard("tween value", [&] { t.fromValue = t.getter(); });
      break;
    case Kind::Sequence:
      break;
  }
}

void TweenManager::Write(Entry& t, bool atEnd, float eased) {
  // The end value is written as given, not as a blend that might miss it by a rounding.
  Vector3 v = atEnd ? t.toVector : Vector3::Lerp(t.fromVector, t.toVector, eased);
  switch (t.kind) {
    case Kind::Move:
      t.target->transform.position = v;
      break;
    case Kind::MoveUI:
      if (t.target->uiRect) t.target->uiRect->center = {v.x, v.y};
      break;
    case Kind::Rotate:
      t.target->transform.eulerAngles = v;
      break;
    case Kind::Scale:
      t.target->transform.localScale = v;
      break;
    case Kind::Value: {
      float value = atEnd ? t.toValue : Lerp(t.fromValue, t.toValue, eased);
      Guard("tween value", [&] { t.setter(value); });
      break;
    }
    case Kind::Sequence:
      break;
  }
}

void TweenManager::Complete(Entry& e, const char* place) {
  // An update callback may have killed everything; a killed tween runs no completion.
  if (e.finished) return;
  // Set before the callback runs: inside it the entry no longer counts as playing, and setters
  // through its handle find nothing.
  e.finished = true;
  auto call = std::move(e.onComplete);
  if (call) Guard(place, call);
}

void TweenManager::KillAll() {
  for (auto& e : entries) e->finished = true;
  Sweep();
}

void TweenManager::MarkKilled(Entry& e) {
  e.finished = true;
  // Advance runs a copy of onUpdate, so dropping it here is fine even from inside that callback.
  // The setter is kept, because Write calls it in place and a kill from inside it would destroy a
  // running function.
  e.onComplete = nullptr;
  e.onUpdate = nullptr;
  for (Item& item : e.items)
    if (item.tween) item.tween->finished = true;
}

void TweenManager::Kill(std::uint64_t id) {
  if (id == 0) return;
  // Killing a tween inside a sequence does not shorten the sequence; later steps keep their start
  // times.
  for (auto& e : entries)
    if (e->id == id && !e->finished) MarkKilled(*e);
  Sweep();
}

int TweenManager::KillTweensOf(const GameObject* target) { return KillOf(target, false); }

int TweenManager::KillMovesOf(const GameObject* target) { return KillOf(target, true); }

int TweenManager::KillOf(const GameObject* target, bool movesOnly) {
  // Without this, null would match the value tweens and sequences, which have no target.
  if (!target) return 0;
  int killed = 0;
  // With movesOnly just Kind::Move counts; UI moves go on.
  for (auto& e : entries)
    if (!e->finished && e->target == target && (!movesOnly || e->kind == Kind::Move)) {
      MarkKilled(*e);
      ++killed;
    }
  Sweep();
  return killed;
}

int TweenManager::CompleteTweensOf(const GameObject* target) {
  if (!target) return 0;
  // Collected up front, so a tween that a completion starts on the same object is not completed as
  // well.
  std::vector<Entry*> found;
  for (auto& e : entries)
    if (!e->finished && e->target == target) found.push_back(e.get());
  // Completions may add or kill tweens; nothing is freed until they have all run.
  ++depth;
  int completed = 0;
  for (Entry* e : found) {
    if (e->finished) continue;
    // At the end Write needs no start value, so this also works for a tween still waiting to
    // start. The update callback does not run.
    Write(*e, true, 1.0f);
    Complete(*e, "tween completion");
    ++completed;
  }
  --depth;
  Sweep();
  return completed;
}

void TweenManager::KillOnSceneUnload(const Scene& persistent) {
  for (auto& e : entries) {
    // Value tweens and sequences have no target, so they go even if they act on persistent
    // objects.
    bool keep = e->target && !e->sequence && e->target->OwnerScene() == &persistent;
    if (!keep) e->finished = true;
  }
  Sweep();
}

bool TweenManager::IsPlaying(std::uint64_t id) const {
  if (id == 0) return false;
  return std::any_of(entries.begin(), entries.end(), [id](auto& e) { return e->id == id && !e->finished; });
}

void TweenManager::Sweep() {
  // The pass that raised depth sweeps when it ends. A finished tween also stays while its sequence
  // is live, because the sequence's items still point to it.
  if (depth > 0) return;
  // Marked first: a sequence's tweens go with it, and neither may be freed while the other is read.
  for (auto& e : entries) e->sweep = e->finished && (!e->sequence || e->sequence->finished);
  std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->sweep; });
}
