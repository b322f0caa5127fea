#pragma once
#include "platform/core/Component.h"

// A scene component kept without fields or behaviour.
class SetNumberOfStart : public Component {};
