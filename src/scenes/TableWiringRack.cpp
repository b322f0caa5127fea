#include "scenes/TableLayout.h"

void WireRackComponents(Scene&, TableLayout&) {}
