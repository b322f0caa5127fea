/*
 * Runs a call and logs whatever it throws under the given place, without rethrowing.
 */
#include "platform/core/Guard.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"

void Guard(const char* place, const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    Debug::LogError(std::string(place) + ": " + CurrentExceptionText());
  }
}
