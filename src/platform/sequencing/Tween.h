#pragma once
#include <cstdint>
#include <functional>

#include "platform/sequencing/Ease.h"

// A handle to one tween, made by the Tweens facade. It names the tween by id, so it can be
// kept after the tween has ended: calls on a tween that completed or was killed do nothing.
// The setters return the handle for chaining.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id_) : id(id_) {}

  Tween SetEase(Ease ease) const;
  // Waiting time before the tween starts playing (and captures its start value).
  Tween SetDelay(float seconds) const;
  // Runs after every step that wrote a value, the last one included.
  Tween OnUpdate(std::function<void()> callback) const;
  // Runs once the target holds the end value; never for a killed tween.
  Tween OnComplete(std::function<void()> callback) const;

  // Stops the tween where it stands: no completion or update callback of it runs any more.
  // A tween that has ended already is left alone.
  void Kill() const;
  // Made and neither completed nor killed; waiting out a delay or a time scale of 0 counts.
  bool IsPlaying() const;

  std::uint64_t Id() const { return id; }

 private:
  std::uint64_t id = 0;
};
