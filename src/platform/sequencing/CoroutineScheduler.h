#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sequencing/Coroutine.h"

class Component;

// Runs the timed sequences of all components, in the order they were started.
class CoroutineScheduler {
 public:
  CoroutineHandle Start(Component* owner, Coroutine routine);
  void Stop(CoroutineHandle handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();

  // Frame steps: waits on time, next frame and conditions; then end-of-frame waits.
  void ResumeTimed(float scaledDelta, std::uint64_t frame);
  void ResumeEndOfFrame();

  int RunningCount() const;
  bool IsRunning(CoroutineHandle handle) const;

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Coroutine routine;
    std::uint64_t startedFrame;
    bool stopped = false;
    bool running = false;
  };
  void Step(Entry& entry);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries;
  std::uint64_t nextId = 1;
  std::uint64_t currentFrame = 0;
  int depth = 0;
};
