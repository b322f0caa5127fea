#pragma once
#include "platform/core/Component.h"

// Kept on the pairs button with no behaviour; nothing calls it.
class ReOrderForTwin : public Component {};
