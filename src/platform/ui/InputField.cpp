#include "platform/ui/InputField.h"

namespace {
int CharacterCount(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
std::string CutToCharacters(const std::string& s, int limit) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == limit) return s.substr(0, i);
      ++n;
    }
  }
  return s;
}
}  // namespace

void InputField::Type(const std::string& utf8) {
  if (!interactable) return;
  text += utf8;
  if (characterLimit > 0 && CharacterCount(text) > characterLimit) text = CutToCharacters(text, characterLimit);
}

void InputField::Backspace() {
  if (!interactable) return;
  while (!text.empty()) {
    unsigned char c = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

void InputField::EndEdit() {
  focused = false;
  if (onEndEdit) onEndEdit(text);
}

void InputField::SetTextAndEndEdit(const std::string& utf8) {
  text.clear();
  Type(utf8);
  EndEdit();
}
