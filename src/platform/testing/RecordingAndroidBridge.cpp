#include "platform/testing/RecordingAndroidBridge.h"

void RecordingAndroidBridge::Script(const std::string& className, const std::string& member, AndroidValue answer) {
  answers[className + "#" + member] = std::move(answer);
}

AndroidObject RecordingAndroidBridge::FindClass(const std::string& className) {
  calls.push_back({CallKind::FindClass, className, "", {}});
  return {nextHandle++, className};
}

AndroidValue RecordingAndroidBridge::GetStatic(const AndroidObject& classOrObject, const std::string& field) {
  return Answer(CallKind::GetStatic, classOrObject, field, {});
}

AndroidObject RecordingAndroidBridge::NewObject(const std::string& className, const AndroidArgs& args) {
  calls.push_back({CallKind::NewObject, className, "", args});
  return {nextHandle++, className};
}

AndroidValue RecordingAndroidBridge::CallStatic(const AndroidObject& classOrObject, const std::string& method,
                                                const AndroidArgs& args) {
  return Answer(CallKind::CallStatic, classOrObject, method, args);
}

AndroidValue RecordingAndroidBridge::Call(const AndroidObject& object, const std::string& method,
                                          const AndroidArgs& args) {
  return Answer(CallKind::Call, object, method, args);
}

int RecordingAndroidBridge::Count(CallKind kind, const std::string& className, const std::string& member) const {
  int count = 0;
  for (const auto& call : calls)
    if (call.kind == kind && call.className == className && call.member == member) ++count;
  return count;
}

AndroidValue RecordingAndroidBridge::Answer(CallKind kind, const AndroidObject& target, const std::string& member,
                                            const AndroidArgs& args) {
  calls.push_back({kind, target.className, member, args});
  auto found = answers.find(target.className + "#" + member);
  return found == answers.end() ? AndroidValue{} : found->second;
}
