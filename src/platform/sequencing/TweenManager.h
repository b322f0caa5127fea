#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/sequencing/Ease.h"
#include "platform/sequencing/Tween.h"
#include "platform/sequencing/TweenSequence.h"

class GameObject;
class Scene;

// Runs every tween and sequence; the engine advances it once a frame on scaled time.
// Game code reaches it through the Tweens facade and the handles.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The running engine's tweens, or none.
  static TweenManager* Running();

  // Tweens made in the current frame wait for the next one. Callbacks may make new
  // tweens or kill all while this runs.
  void Update(float scaledDelta);
  // Stops every tween where it stands; no completion runs.
  void KillAll();
  // Stops one tween or sequence where it stands; no completion runs, and nothing later in a
  // killed sequence starts. A killed tween that belongs to a sequence is skipped by it.
  void Kill(std::uint64_t tweenOrSequence);
  // Stops every tween whose target is this object, those in sequences included (the sequences
  // go on without them); returns how many.
  int KillTweensOf(const GameObject* target);
  // The same for its move tweens alone: its turns and scalings go on.
  int KillMovesOf(const GameObject* target);
  // Brings every tween of this object to its end value at once and runs its completion (its
  // sequences go on without them); returns how many.
  int CompleteTweensOf(const GameObject* target);
  // The active scene goes: every tween and sequence is killed but the tweens of persistent
  // objects that play on their own, not in a sequence.
  void KillOnSceneUnload(const Scene& persistent);
  // Made and neither completed nor killed: a tween waiting out its delay, for its sequence or
  // at time scale 0 is playing.
  bool IsPlaying(std::uint64_t tweenOrSequence) const;

  // creation; the target must be set
  Tween AddMove(GameObject* target, Vector3 to, float duration);
  // The centre of the target's UI rectangle, which the canvas draws; the target must have one.
  Tween AddMoveUI(GameObject* target, Vector2 to, float duration);
  Tween AddRotate(GameObject* target, Vector3 eulerTo, float duration);
  Tween AddScale(GameObject* target, Vector3 to, float duration);
  Tween AddValue(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  TweenSequence AddSequence();

  // settings through the handles; an id that is no longer live is ignored
  void SetEase(std::uint64_t tween, Ease ease);
  void SetDelay(std::uint64_t tween, float seconds);
  void SetOnUpdate(std::uint64_t tween, std::function<void()> callback);
  void SetOnComplete(std::uint64_t tweenOrSequence, std::function<void()> callback);
  void Append(std::uint64_t sequence, std::uint64_t tween);
  void Join(std::uint64_t sequence, std::uint64_t tween);
  void AppendInterval(std::uint64_t sequence, float seconds);
  void AppendCallback(std::uint64_t sequence, std::function<void()> callback);

  // queries
  bool IsTweening(const GameObject* target) const;
  // Live tweens and sequences, waiting ones included.
  int LiveCount() const;

  Ease DefaultEase() const { return defaultEase; }
  void SetDefaultEase(Ease ease) { defaultEase = ease; }

 private:
  enum class Kind { Move, MoveUI, Rotate, Scale, Value, Sequence };
  struct Entry;
  struct Item {
    float start = 0.0f;
    Entry* tween = nullptr;  // or else a callback
    std::function<void()> callback;
    bool done = false;
  };
  struct Entry {
    std::uint64_t id = 0;
    Kind kind = Kind::Move;
    std::uint64_t bornFrame = 0;
    Entry* sequence = nullptr;  // the sequence that plays this tween
    bool advanced = false;
    bool started = false;   // start value captured
    bool finished = false;  // completed or killed
    bool sweep = false;
    float elapsed = 0.0f;
    std::function<void()> onComplete;
    // tweens
    GameObject* target = nullptr;
    Vector3 fromVector, toVector;
    std::function<float()> getter;
    std::function<void(float)> setter;
    float fromValue = 0.0f, toValue = 0.0f;
    float duration = 0.0f, delay = 0.0f;
    Ease ease = Ease::OutQuad;
    std::function<void()> onUpdate;
    // sequences
    std::vector<Item> items;
    float length = 0.0f;
    float lastStart = 0.0f;
  };

  Entry& Add(Kind kind, float duration);
  Tween AddTransform(Kind kind, GameObject* target, Vector3 to, float duration);
  Entry* FindLive(std::uint64_t id, bool wantSequence);
  void MarkKilled(Entry& entry);
  int KillOf(const GameObject* target, bool movesOnly);
  void Place(std::uint64_t sequence, std::uint64_t tween, bool join);
  void Advance(Entry& tween, float elapsed);
  void AdvanceSequence(Entry& sequence, float elapsed);
  void CaptureStart(Entry& tween);
  void Write(Entry& tween, bool atEnd, float eased);
  void Complete(Entry& entry, const char* place);
  std::uint64_t CurrentFrame() const;
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries;
  Ease defaultEase = Ease::OutQuad;
  std::uint64_t updates = 0;
  int depth = 0;
};
