#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// Completions of device-service requests, run on the main thread in the order they arrive.
// A request belongs to the scene that was active when it was made: once that scene unloads,
// its completion is dropped unseen, since the objects it would touch are gone. Completions
// may be posted from any thread.
class CompletionQueue {
 public:
  // Whether a completion still runs once the scene that asked for it has unloaded: for a
  // result that is only stored, not shown.
  enum class Lifetime { Scene, Run };

  // Taken when the request is made, on the main thread.
  std::uint64_t SceneTicket() const;
  void Post(std::function<void()> completion, std::uint64_t ticket, Lifetime lifetime = Lifetime::Scene);
  // Runs the completions that are ready, each inside the engine boundary; main thread only.
  void Deliver(const char* place);
  // While held, completions wait in the queue; releasing lets the next delivery run them.
  void Hold(bool value);
  bool Held() const;
  // The active scene unloaded: what its requests would still deliver is dropped.
  void DropSceneBound();
  std::size_t Waiting() const;

 private:
  struct Entry {
    std::function<void()> completion;
    std::uint64_t ticket;
    Lifetime lifetime;
  };
  mutable std::mutex mutex;
  std::vector<Entry> entries;
  std::uint64_t scene = 0;
  bool held = false;
};
