/*
 * Builds the text that an error record carries. GameException composes its type, message, place
 * and call stack once, at construction, and the two functions at the end turn any caught exception
 * into similar text.
 */
#include "platform/core/Exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

std::string CallStack() {
  void* frames[32];
  int count = backtrace(frames, 32);
  // backtrace_symbols returns one malloc'd block that holds the strings too, so a single free
  // releases everything.
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
  if (!symbols) return {};
  std::string text;
  // Frame 0 is this function and 1 the exception's constructor.
  for (int i = 2; i < count; ++i) {
    text += "\n   at ";
    text += symbols.get()[i];
  }
  return text;
}

std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

GameException::GameException(std::string type_, const std::string& message_, std::source_location where)
    : std::runtime_error(message_), type(std::move(type_)), message(message_) {
  place = std::string(where.function_name()) + " (" + where.file_name() + ":" + std::to_string(where.line()) + ")";
  // Reads the member type, since type_ has already been moved from.
  fullText = type + ": " + message + "\n   at " + place + CallStack();
}

std::string ExceptionText(const std::exception& e) {
  if (auto* game = dynamic_cast<const GameException*>(&e)) return game->FullText();
  return Demangle(typeid(e).name()) + ": " + e.what();
}

// Call this only while an exception is being handled: with none, the bare throw ends the program.
std::string CurrentExceptionText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return ExceptionText(e);
  } catch (...) {
    return "unknown exception";
  }
}
