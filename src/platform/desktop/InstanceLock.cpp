/*
 * Takes a non-blocking exclusive flock on a file in the data folder and keeps the descriptor open
 * as long as the object lives. A lock held elsewhere leaves the object usable with Held false,
 * while other failures throw.
 */
#include "platform/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace {
std::string Reason() { return std::strerror(errno); }
}  // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataDir) {
  if (dataDir.has_parent_path()) std::filesystem::create_directories(dataDir.parent_path());
  // The stores hold the error-record token: the folder is its owner's alone.
  if (::mkdir(dataDir.c_str(), 0700) != 0 && errno != EEXIST)
    throw InvalidOperationException("cannot create " + dataDir.string() + ": " + Reason());
  const std::filesystem::path file = dataDir / kFileName;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and so keeping the
  // lock alive.
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw InvalidOperationException("cannot open " + file.string() + ": " + Reason());
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    held = true;
  } else if (errno != EWOULDBLOCK) {
    // The reason is read before close, which may change errno.
    std::string why = Reason();
    ::close(fd);
    throw InvalidOperationException("cannot lock " + file.string() + ": " + why);
  }
}

InstanceLock::~InstanceLock() {
  // Closing the file lets go of the lock.
  if (fd >= 0) ::close(fd);
}
