#pragma once
#include <cstdint>
#include <functional>

#include "platform/sequencing/Tween.h"

// A handle to a sequence of tweens, made by Tweens::NewSequence. Like a tween handle it
// names the sequence by id: once the sequence completed or was killed, calls do nothing.
// A tween placed in a sequence captures its start value when the sequence reaches it.
class TweenSequence {
 public:
  TweenSequence() = default;
  explicit TweenSequence(std::uint64_t id_) : id(id_) {}

  // After everything placed so far. The tween must not have started playing on its own.
  TweenSequence Append(Tween tween) const;
  // Together with the last appended step.
  TweenSequence Join(Tween tween) const;
  TweenSequence AppendInterval(float seconds) const;
  TweenSequence AppendCallback(std::function<void()> callback) const;
  // Runs once every step has finished; never for a killed sequence.
  TweenSequence OnComplete(std::function<void()> callback) const;

  // Stops the sequence and its tweens where they stand; no completion or later step runs.
  void Kill() const;
  bool IsPlaying() const;

  std::uint64_t Id() const { return id; }

 private:
  std::uint64_t id = 0;
};
