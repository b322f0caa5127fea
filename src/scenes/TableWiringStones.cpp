#include "scenes/TableLayout.h"

void WireStoneComponents(Scene&, TableLayout&) {}
