/*
 * Edits the first name field of the settings panel by key strokes and checks its text and cursor,
 * which count letters and not bytes. NamesTab loads the scene, taps its way to the names tab,
 * fills the field and taps it into focus; a test then sends keys or typed text through its app.
 */
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "menus/SettingsControl.h"
#include "platform/core/GameObject.h"
#include "platform/headless/HeadlessApp.h"
#include "platform/ui/InputField.h"
#include "scenes/GameScenes.h"

namespace {

// The settings panel's names tab over the table, its first field with the given text.
class NamesTab {
 public:
  // Text and limit are set before the last tap, so the edit begins on them. The default limit of 0
  // holds nothing back: "Ayşe" can grow to "Ayşe!".
  explicit NamesTab(const std::string& text, int limit = 0) : app(Options()) {
    app.LoadScene(2);
    app.RunFor(0.3f);
    app.TapControl("settingsBtn1");
    app.RunFor(0.3f);
    app.TapControl("namesBtn");
    app.StepFrames(2);
    field = SettingsControl::settingsControl->inputPlayer1Name;
    field->text = text;
    field->characterLimit = limit;
    app.TapControl("inputPlayer1Name");
  }
  // Errors the app caught become test failures here, even when an ASSERT has ended the test early.
  ~NamesTab() {
    for (const auto& e : app.Errors()) ADD_FAILURE() << "caught failure: " << e;
  }
  static HeadlessOptions Options() {
    HeadlessOptions o;
    o.builder = BuildGameScene;
    return o;
  }
  // Declared before field, so the reference to the field is released before the app is destroyed.
  HeadlessApp app;
  Ref<InputField> field;
};

using Stroke = std::variant<EditKey, const char*>;

TEST(InputField, TheNamesTabEditsAtTheCursorInLettersNotBytes) {
  struct Case {
    const char* what;
    const char* text;
    int limit;
    std::vector<Stroke> strokes;
    const char* expected;
    // Counted in letters: "Ayşe" takes five bytes in UTF-8, but its end is 4.
    int cursor;
  };
  using enum EditKey;
  // Two Lefts from 4 reach 2, and typing "x" makes that 3. With nine letters and a limit of 10,
  // only the "a" of "ab" fits. The four-byte literal is split before "b", which is a hex digit and
  // would otherwise be read as part of the escape.
  const Case cases[] = {
      {"text the game set leaves the cursor at its end", "Ayşe", 0, {"!"}, "Ayşe!", 5},
      {"Home types at the start", "Ayşe", 0, {Home, "Ö"}, "ÖAyşe", 1},
      {"Left steps over a two-byte letter", "Ayşe", 0, {Left, Left, "x"}, "Ayxşe", 3},
      {"Backspace takes the letter before the cursor", "Ayşe", 0, {Left, Backspace}, "Aye", 2},
      {"Backspace takes a whole two-byte letter", "Ayşe", 0, {Left, Backspace, Backspace}, "Ae", 1},
      {"Delete takes the letter after the cursor", "Ayşe", 0, {Home, Right, Right, Delete}, "Aye", 2},
      {"Delete at the end takes nothing", "Ayşe", 0, {Delete}, "Ayşe", 4},
      {"Backspace and Left at the start do nothing", "Ayşe", 0, {Home, Backspace, Left}, "Ayşe", 0},
      {"Right stops at the end", "Ayşe", 0, {Left, Right, Right, Right, "."}, "Ayşe.", 5},
      {"End goes back to the end", "Ayşe", 0, {Home, Right, End, "n"}, "Ayşen", 5},
      {"a four-byte character is one", "a\xF0\x9F\x98\x80" "b", 0, {Left, Backspace}, "ab", 1},
      {"typing inside takes what the limit leaves room for", "ğüşıöçİĞÜ", 10, {Home, Right, "ab"}, "ğaüşıöçİĞÜ", 2},
      {"a full field takes nothing at its cursor", "ğüşıöçİĞÜŞ", 10, {Home, "a"}, "ğüşıöçİĞÜŞ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NamesTab tab(c.text, c.limit);
    ASSERT_TRUE(tab.field->focused);
    for (const Stroke& s : c.strokes) {
      // get_if gives null when the stroke holds text, which is then typed instead.
      if (const EditKey* key = std::get_if<EditKey>(&s))
        tab.app.Key(*key);
      else
        tab.app.Type(std::get<const char*>(s));
    }
    EXPECT_EQ(tab.field->text, c.expected);
    EXPECT_EQ(tab.field->Cursor(), c.cursor);
    EXPECT_TRUE(tab.field->focused) << "only Return ends the edit";
  }
}

TEST(InputField, AnEndedEditStartsTheNextAtTheEnd) {
  NamesTab tab("Ayşe");
  // Home leaves the cursor at 0, so the "n" landing last shows that the second edit does not
  // resume where the first one stopped.
  tab.app.Key(EditKey::Home);
  tab.app.Key(EditKey::Return);
  EXPECT_FALSE(tab.field->focused);
  EXPECT_THROW(tab.app.Key(EditKey::Left), HarnessFailure) << "keys go to a focused field only";
  tab.app.TapControl("inputPlayer1Name");
  tab.app.Type("n");
  EXPECT_EQ(tab.field->text, "Ayşen");
}

}  // namespace
