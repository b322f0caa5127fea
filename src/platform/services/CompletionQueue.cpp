#include "platform/services/CompletionQueue.h"

#include "platform/core/Guard.h"

std::uint64_t CompletionQueue::SceneTicket() const {
  std::lock_guard lock(mutex);
  return scene;
}

void CompletionQueue::Post(std::function<void()> completion, std::uint64_t ticket, Lifetime lifetime) {
  std::lock_guard lock(mutex);
  entries.push_back({std::move(completion), ticket, lifetime});
}

void CompletionQueue::Deliver(const char* place) {
  std::vector<Entry> ready;
  {
    std::lock_guard lock(mutex);
    if (held) return;
    ready.swap(entries);
  }
  for (auto& entry : ready) {
    // A request of an unloaded scene may finish on a worker after the drop, and a completion
    // may unload its own scene; either way the ticket is stale.
    if (entry.lifetime == Lifetime::Scene && entry.ticket != SceneTicket()) continue;
    Guard(place, entry.completion);
  }
}

void CompletionQueue::Hold(bool value) {
  std::lock_guard lock(mutex);
  held = value;
}

bool CompletionQueue::Held() const {
  std::lock_guard lock(mutex);
  return held;
}

void CompletionQueue::DropSceneBound() {
  std::lock_guard lock(mutex);
  ++scene;
  std::erase_if(entries, [](const Entry& entry) { return entry.lifetime == Lifetime::Scene; });
}

std::size_t CompletionQueue::Waiting() const {
  std::lock_guard lock(mutex);
  return entries.size();
}
