#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"

// The editing keys a backend or a test sends to the focused field (Engine::PressKey).
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return };

// A one-line text entry. A click gives it the focus (Engine::FocusField); typing goes to the
// focused field at its cursor; the edit ends with Return, a press anywhere else or a click on
// another field, and then the end-edit handler runs once.
class InputField : public Component {
 public:
  std::string text;
  int characterLimit = 0;  // 0: no limit; counted in characters, not bytes
  bool interactable = true;
  std::function<void(const std::string&)> onEndEdit;

  // Set by the engine's focus; the engine keeps it on one field at most.
  bool focused = false;
  // Where typing goes, in characters from the start of the text.
  int Cursor() const;
  // The cursor as a byte offset into the UTF-8 text.
  std::size_t CursorByte() const;
  // The backend's typing: inserts at the cursor what the limit leaves room for.
  void Type(const std::string& utf8);
  // Backspace and Delete take one character (a whole UTF-8 sequence) before or after the
  // cursor; the arrows, Home and End move it; Return ends the edit.
  void Press(EditKey key);
  // Ends the edit and tells the handler; the next edit starts at the end of the text.
  void EndEdit();
  // A test's or a paste's whole entry, cut to the limit, then the end of the edit.
  void SetTextAndEndEdit(const std::string& utf8);
  static const char* KeyName(EditKey key);

 private:
  // Counted from the end, so that text the game sets leaves the cursor at its end.
  int charactersAfterCursor = 0;
};
