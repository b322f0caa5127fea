#pragma once
#include "platform/core/Component.h"

// Stands in the start-up scene; it holds nothing and does nothing.
class MultiThreadControl : public Component {};
