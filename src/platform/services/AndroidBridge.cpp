/*
 * Each operation here ends in NoRuntime, which throws InvalidOperationException with the class or
 * member asked for, so none of them returns a value. The arguments of a call are left out of the
 * message.
 */
#include "platform/services/AndroidBridge.h"

#include "platform/core/Exceptions.h"

namespace {
// Because this is marked noreturn, the callers below can have a return type and still end without
// a return statement.
[[noreturn]] void NoRuntime(const std::string& what) {
  throw InvalidOperationException("no Android runtime on this platform: " + what);
}
}  // namespace

AndroidObject AndroidBridge::FindClass(const std::string& className) { NoRuntime("class " + className); }

AndroidValue AndroidBridge::GetStatic(const AndroidObject& classOrObject, const std::string& field) {
  NoRuntime(classOrObject.className + "." + field);
}

AndroidValue AndroidBridge::GetField(const AndroidObject& object, const std::string& field) {
  // The "#" tells an object's field from the "." that GetStatic writes.
  NoRuntime(object.className + "#" + field);
}

AndroidObject AndroidBridge::NewObject(const std::string& className, const AndroidArgs& /*args*/) {
  NoRuntime("new " + className);
}

AndroidValue AndroidBridge::CallStatic(const AndroidObject& classOrObject, const std::string& method,
                                       const AndroidArgs& /*args*/) {
  NoRuntime(classOrObject.className + "." + method);
}

AndroidValue AndroidBridge::Call(const AndroidObject& object, const std::string& method, const AndroidArgs& /*args*/) {
  NoRuntime(object.className + "." + method);
}

AndroidObject AndroidBridge::RunningActivity(const AndroidObject& playerClass) {
  NoRuntime("running activity of " + playerClass.className);
}
