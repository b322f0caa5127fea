/*
 * Points standard error at /dev/null while the object lives, then puts the saved descriptor back;
 * if setting up fails, saved is -1 and the destructor does nothing.
 */
#include "platform/desktop/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  saved = dup(STDERR_FILENO);
  int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved < 0 || nowhere < 0 || dup2(nowhere, STDERR_FILENO) < 0) {
    if (saved >= 0) close(saved);
    saved = -1;
  }
  if (nowhere >= 0) close(nowhere);
}

QuietStandardError::~QuietStandardError() {
  if (saved < 0) return;
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
}
