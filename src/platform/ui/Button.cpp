/*
 * Runs a button's click handler, if set; calling an empty std::function would throw.
 */
#include "platform/ui/Button.h"

void Button::Click() {
  if (interactable && onClick) onClick();
}
