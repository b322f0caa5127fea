/*
 * Stands in for the Android bridge by recording calls and making up answers. Each bridge method
 * builds a Record and passes it to Answer, for values, or ObjectAnswer, for objects; both store it
 * before they look for an answer. Made-up objects take their handles from one counter, so no two
 * share a number.
 */
#include "platform/testing/RecordingAndroidBridge.h"

void RecordingAndroidBridge::Script(const std::string& className, const std::string& member, AndroidValue answer) {
  // Fields and methods share one key, "class#member", and scripting the same key again replaces
  // the answer.
  answers[className + "#" + member] = std::move(answer);
}

AndroidObject RecordingAndroidBridge::FindClass(const std::string& className) {
  // Asking twice for the same class gives two objects with different handles.
  AndroidObject made{nextHandle++, className};
  return ObjectAnswer({CallKind::FindClass, className, "", made, {}}, made);
}

AndroidValue RecordingAndroidBridge::GetStatic(const AndroidObject& classOrObject, const std::string& field) {
  return Answer({CallKind::GetStatic, classOrObject.className, field, classOrObject, {}});
}

AndroidValue RecordingAndroidBridge::GetField(const AndroidObject& object, const std::string& field) {
  return Answer({CallKind::GetField, object.className, field, object, {}});
}

AndroidObject RecordingAndroidBridge::NewObject(const std::string& className, const AndroidArgs& args) {
  AndroidObject made{nextHandle++, className};
  return ObjectAnswer({CallKind::NewObject, className, "", made, args}, made);
}

AndroidValue RecordingAndroidBridge::CallStatic(const AndroidObject& classOrObject, const std::string& method,
                                                const AndroidArgs& args) {
  return Answer({CallKind::CallStatic, classOrObject.className, method, classOrObject, args});
}

AndroidValue RecordingAndroidBridge::Call(const AndroidObject& object, const std::string& method,
                                          const AndroidArgs& args) {
  return Answer({CallKind::Call, object.className, method, object, args});
}

AndroidObject RecordingAndroidBridge::RunningActivity(const AndroidObject& playerClass) {
  return ObjectAnswer({CallKind::RunningActivity, playerClass.className, "", playerClass, {}},
                      {nextHandle++, "android.app.Activity"});
}

// The match is exact: with the default empty member, a Call to a named method is not counted.
int RecordingAndroidBridge::Count(CallKind kind, const std::string& className, const std::string& member) const {
  int count = 0;
  for (const auto& call : calls)
    if (call.kind == kind && call.className == className && call.member == member) ++count;
  return count;
}

AndroidValue RecordingAndroidBridge::Answer(Record call) {
  calls.push_back(std::move(call));
  const Record& recorded = calls.back();
  if (answerer) {
    AndroidValue answer = answerer(recorded);
    // An empty answer means the callback has no opinion, so the script gets its turn.
    if (!std::holds_alternative<std::monostate>(answer)) return answer;
  }
  auto found = answers.find(recorded.className + "#" + recorded.member);
  return found == answers.end() ? AndroidValue{} : found->second;
}

// Scripted answers are not consulted here. An answer of another type than AndroidObject is ignored
// and the made-up object returned; its handle is used up either way.
AndroidObject RecordingAndroidBridge::ObjectAnswer(Record call, const AndroidObject& made) {
  calls.push_back(std::move(call));
  if (answerer) {
    AndroidValue answer = answerer(calls.back());
    if (auto* object = std::get_if<AndroidObject>(&answer)) return *object;
  }
  return made;
}
