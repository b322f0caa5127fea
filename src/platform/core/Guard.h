#pragma once
#include <functional>

// The engine boundary: a failure escaping a callback is logged with its place and the
// caller goes on.
void Guard(const char* place, const std::function<void()>& call);
