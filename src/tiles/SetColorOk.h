#pragma once
#include "platform/core/Component.h"

// Kept on the table with no behaviour; nothing calls it.
class SetColorOk : public Component {};
