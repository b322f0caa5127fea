#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/services/AndroidBridge.h"

// For tests of the Android paths: records every call and answers from a script.
class RecordingAndroidBridge : public AndroidBridge {
 public:
  enum class CallKind { FindClass, GetStatic, NewObject, CallStatic, Call };
  struct Record {
    CallKind kind;
    std::string className;
    std::string member;  // field or method; empty for FindClass and NewObject
    AndroidArgs args;
  };

  // The answer to a static field read or a method call of that class; unscripted ones
  // answer nothing (void).
  void Script(const std::string& className, const std::string& member, AndroidValue answer);

  AndroidObject FindClass(const std::string& className) override;
  AndroidValue GetStatic(const AndroidObject& classOrObject, const std::string& field) override;
  AndroidObject NewObject(const std::string& className, const AndroidArgs& args) override;
  AndroidValue CallStatic(const AndroidObject& classOrObject, const std::string& method,
                          const AndroidArgs& args) override;
  AndroidValue Call(const AndroidObject& object, const std::string& method, const AndroidArgs& args) override;

  const std::vector<Record>& Calls() const { return calls; }
  // How many calls of that kind went to that class and member.
  int Count(CallKind kind, const std::string& className, const std::string& member = "") const;
  void Clear() { calls.clear(); }

 private:
  AndroidValue Answer(CallKind kind, const AndroidObject& target, const std::string& member, const AndroidArgs& args);

  std::map<std::string, AndroidValue> answers;
  std::vector<Record> calls;
  int nextHandle = 1;
};
