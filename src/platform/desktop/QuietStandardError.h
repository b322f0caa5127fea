#pragma once

// While it lives, standard error goes nowhere: the sound libraries write their start-up
// complaints (no sound card, no sound server) straight to the terminal, past SDL.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved = -1;
};
