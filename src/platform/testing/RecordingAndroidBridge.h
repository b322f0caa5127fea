#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AndroidBridge.h"

// For tests of the Android paths: records every call and answers from a callback or a script.
class RecordingAndroidBridge : public AndroidBridge {
 public:
  enum class CallKind { FindClass, GetStatic, GetField, NewObject, CallStatic, Call, RunningActivity };
  struct Record {
    CallKind kind;
    std::string className;  // of the class or object called; the new object's for NewObject
    std::string member;     // field or method; empty for FindClass, NewObject and RunningActivity
    AndroidObject target;   // the class or object called; the new object for NewObject
    AndroidArgs args;
  };
  // Sees each call as recorded and gives its answer; nothing (void) falls back to the script.
  // An object answer to FindClass, NewObject or RunningActivity replaces the one made up here.
  using Answerer = std::function<AndroidValue(const Record& call)>;

  void SetAnswerer(Answerer value) { answerer = std::move(value); }
  // The answer to a field read or a method call of that class; unscripted ones answer
  // nothing (void).
  void Script(const std::string& className, const std::string& member, AndroidValue answer);

  AndroidObject FindClass(const std::string& className) override;
  AndroidValue GetStatic(const AndroidObject& classOrObject, const std::string& field) override;
  AndroidValue GetField(const AndroidObject& object, const std::string& field) override;
  AndroidObject NewObject(const std::string& className, const AndroidArgs& args) override;
  AndroidValue CallStatic(const AndroidObject& classOrObject, const std::string& method,
                          const AndroidArgs& args) override;
  AndroidValue Call(const AndroidObject& object, const std::string& method, const AndroidArgs& args) override;
  // An "android.app.Activity" unless the answerer gives another object.
  AndroidObject RunningActivity(const AndroidObject& playerClass) override;

  const std::vector<Record>& Calls() const { return calls; }
  // How many calls of that kind went to that class and member.
  int Count(CallKind kind, const std::string& className, const std::string& member = "") const;
  void Clear() { calls.clear(); }

 private:
  AndroidValue Answer(Record call);
  AndroidObject ObjectAnswer(Record call, const AndroidObject& made);

  Answerer answerer;
  std::map<std::string, AndroidValue> answers;
  std::vector<Record> calls;
  int nextHandle = 1;
};
