#include "platform/sequencing/CoroutineScheduler.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"

namespace {
// Float sums of frame deltas fall a hair short of the wait they add up to.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

CoroutineHandle CoroutineScheduler::Start(Component* owner, Coroutine routine) {
  if (!routine.Valid() || routine.Done()) return {};
  auto entry = std::make_unique<Entry>(Entry{nextId++, owner, std::move(routine), currentFrame});
  Entry* raw = entry.get();
  entries.push_back(std::move(entry));
  CoroutineHandle handle{raw->id};
  Step(*raw);
  Sweep();
  return handle;
}

void CoroutineScheduler::Step(Entry& entry) {
  entry.running = true;
  ++depth;
  try {
    entry.routine.Resume();
  } catch (...) {
    Debug::LogError("timed sequence failed: " + CurrentExceptionText());
    entry.stopped = true;
  }
  --depth;
  entry.running = false;
  if (entry.routine.Done()) entry.stopped = true;
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
  for (auto& e : entries)
    if (e->id == handle.id) e->stopped = true;
  Sweep();
}

void CoroutineScheduler::StopOwnedBy(const Component* owner) {
  for (auto& e : entries)
    if (e->owner == owner) e->stopped = true;
  Sweep();
}

void CoroutineScheduler::StopAll() {
  for (auto& e : entries) e->stopped = true;
  Sweep();
}

void CoroutineScheduler::ResumeTimed(float scaledDelta, std::uint64_t frame) {
  currentFrame = frame;
  // No entry goes while the pass walks them: a condition or a step may stop any sequence, its
  // own included, or start one (which sweeps), and the walk reads the entry after that.
  ++depth;
  // Sequences started during this pass wait for the next frame.
  std::size_t count = entries.size();
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    Entry& e = *entries[i];
    if (e.stopped || e.startedFrame == frame) continue;
    auto& p = e.routine.Promise();
    switch (p.wait) {
      case Coroutine::Wait::Seconds:
        p.secondsLeft -= scaledDelta;
        if (p.secondsLeft <= kTimeSlack) Step(e);
        break;
      case Coroutine::Wait::NextFrame:
      case Coroutine::Wait::None:
        Step(e);
        break;
      case Coroutine::Wait::Until: {
        bool ready = false;
        try {
          ready = !p.until || p.until();
        } catch (...) {
          Debug::LogError("timed sequence condition failed: " + CurrentExceptionText());
          e.stopped = true;
        }
        if (ready && !e.stopped) Step(e);
        break;
      }
      case Coroutine::Wait::EndOfFrame:
        break;
    }
  }
  --depth;
  Sweep();
}

void CoroutineScheduler::ResumeEndOfFrame() {
  ++depth;
  std::size_t count = entries.size();
  for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
    Entry& e = *entries[i];
    if (!e.stopped && e.routine.Promise().wait == Coroutine::Wait::EndOfFrame) Step(e);
  }
  --depth;
  Sweep();
}

void CoroutineScheduler::Sweep() {
  // A sequence may stop itself or its owner while it runs; its frame goes only after.
  if (depth > 0) return;
  std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
}

int CoroutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->stopped; }));
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
  return std::any_of(entries.begin(), entries.end(), [&](auto& e) { return e->id == handle.id && !e->stopped; });
}
