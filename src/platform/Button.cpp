/*
 * Runs the button's handler on a click, provided the button is interactable and a handler is set.
 */
#include "platform/Button.h"

void Button::Click() {
  if (interactable && onClick) onClick();
}
