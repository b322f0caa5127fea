#pragma once
#include <initializer_list>

#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The two language rules. Almost every text follows the stored "Language"; what shows before
// the table exists (the start-up scene, the force-update panel) follows the device instead.
bool StoredLanguageIsTurkish();
bool SystemLanguageIsTurkish();

// A label with its text in each language, as the tables of texts give them.
struct Wording {
  Ref<Text> label;
  const char* turkish;
  const char* english;
};
// Writes every label in the stored language, in the order given.
void WriteInStoredLanguage(std::initializer_list<Wording> wordings);
