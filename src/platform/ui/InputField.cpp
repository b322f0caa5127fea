/*
 * Edits a one-line UTF-8 text by whole characters. The cursor is stored as the number of
 * characters after it, so typing and key presses first turn that number into a character index and
 * then into byte offsets before they change the string. Ending an edit resets the focus and the
 * cursor, then calls the handler.
 */
#include "platform/ui/InputField.h"

#include <algorithm>

namespace {
// In UTF-8 a continuation byte has the form 10xxxxxx, so a byte of any other form begins a
// character.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

int CharacterCount(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), StartsCharacter));
}

// The byte where the character of that index starts; the text's size past its last one.
std::size_t ByteOfCharacter(const std::string& s, int index) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (StartsCharacter(s[i]) && n++ == index) return i;
  return s.size();
}
}  // namespace

int InputField::Cursor() const {
  // The text is public and may have become shorter than the stored count, hence the clamp. With 5
  // characters and 2 after the cursor the result is 3.
  int count = CharacterCount(text);
  return count - std::clamp(charactersAfterCursor, 0, count);
}

std::size_t InputField::CursorByte() const { return ByteOfCharacter(text, Cursor()); }

void InputField::Type(const std::string& utf8) {
  if (!interactable) return;
  std::string typed = utf8;
  // Cuts between characters, never inside one. With a limit of 10 and 8 present, 2 typed
  // characters remain; a text already over the limit leaves room for 0.
  if (characterLimit > 0)
    typed.resize(ByteOfCharacter(typed, std::max(0, characterLimit - CharacterCount(text))));
  // Stores the clamped count; inserting before those characters leaves it valid, so the cursor
  // ends up behind the typed text.
  charactersAfterCursor = CharacterCount(text) - Cursor();
  text.insert(CursorByte(), typed);
}

void InputField::Press(EditKey key) {
  if (key == EditKey::Return) {
    EndEdit();
    return;
  }
  if (!interactable) return;
  const int count = CharacterCount(text);
  const int at = Cursor();
  switch (key) {
    case EditKey::Backspace:
      if (at > 0) text.erase(ByteOfCharacter(text, at - 1), ByteOfCharacter(text, at) - ByteOfCharacter(text, at - 1));
      charactersAfterCursor = count - at;
      break;
    case EditKey::Delete:
      if (at < count) text.erase(ByteOfCharacter(text, at), ByteOfCharacter(text, at + 1) - ByteOfCharacter(text, at));
      // Uses the count from before the erase: 5 characters with the cursor at 2 leave 5 - 2 - 1 =
      // 2 after it. At the end of the text the result stays 0.
      charactersAfterCursor = std::max(0, count - at - 1);
      break;
    case EditKey::Left:
      charactersAfterCursor = count - std::max(0, at - 1);
      break;
    case EditKey::Right:
      charactersAfterCursor = count - std::min(count, at + 1);
      break;
    case EditKey::Home:
      charactersAfterCursor = count;
      break;
    case EditKey::End:
    case EditKey::Return:
      charactersAfterCursor = 0;
      break;
  }
}

void InputField::EndEdit() {
  focused = false;
  charactersAfterCursor = 0;
  if (onEndEdit) onEndEdit(text);
}

void InputField::SetTextAndEndEdit(const std::string& utf8) {
  text.clear();
  charactersAfterCursor = 0;
  Type(utf8);
  EndEdit();
}

const char* InputField::KeyName(EditKey key) {
  switch (key) {
    case EditKey::Backspace:
      return "Backspace";
    case EditKey::Delete:
      return "Delete";
    case EditKey::Left:
      return "Left";
    case EditKey::Right:
      return "Right";
    case EditKey::Home:
      return "Home";
    case EditKey::End:
      return "End";
    case EditKey::Return:
      break;
  }
  return "Return";
}
