#pragma once
#include <source_location>
#include <stdexcept>
#include <string>

// Game failures are exceptions, never undefined behaviour: the catch-all convention
// depends on every misuse (empty reference, bad index, bad number text) throwing.
class GameException : public std::runtime_error {
 public:
  GameException(std::string type, const std::string& message,
                std::source_location where = std::source_location::current());
  const std::string& Type() const { return type; }
  const std::string& Message() const { return message; }
  const std::string& Place() const { return place; }
  // Type, message, place and the call stack, as an error record carries them.
  const std::string& FullText() const { return fullText; }
  const char* what() const noexcept override { return fullText.c_str(); }

 private:
  std::string type;
  std::string message;
  std::string place;
  std::string fullText;
};

struct NullReferenceException : GameException {
  explicit NullReferenceException(const std::string& message,
                                  std::source_location where = std::source_location::current())
      : GameException("NullReferenceException", message, where) {}
};

struct ArgumentOutOfRangeException : GameException {
  explicit ArgumentOutOfRangeException(const std::string& message,
                                       std::source_location where = std::source_location::current())
      : GameException("ArgumentOutOfRangeException", message, where) {}
};

struct FormatException : GameException {
  explicit FormatException(const std::string& message, std::source_location where = std::source_location::current())
      : GameException("FormatException", message, where) {}
};

struct OverflowException : GameException {
  explicit OverflowException(const std::string& message, std::source_location where = std::source_location::current())
      : GameException("OverflowException", message, where) {}
};

struct InvalidOperationException : GameException {
  explicit InvalidOperationException(const std::string& message,
                                     std::source_location where = std::source_location::current())
      : GameException("InvalidOperationException", message, where) {}
};

// Text of any caught exception: the full text for ours, type and what() otherwise.
std::string ExceptionText(const std::exception& e);
std::string CurrentExceptionText();
