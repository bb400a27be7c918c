// The advisory lock that keeps a data folder to one running game.
#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock DataFolderLock::acquire(const std::string& folder) {
  DataFolderLock lock;
  const std::string path = folder + "/" + kFileName;
  // Not inherited by the programs the game starts (a browser would keep the folder locked after
  // the game has quit), and never a link to somewhere else.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    lock.why_ = path + ": " + std::strerror(errno);
    return lock;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    lock.why_ = path + " is not a regular file";
    ::close(fd);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      char buf[32] = {};
      const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
      long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
      lock.state_ = State::HeldElsewhere;
      lock.holder_ = pid > 0 ? "process " + std::to_string(pid) : "another process";
      lock.why_ = "held by " + lock.holder_;
    } else {
      lock.why_ = path + ": " + std::strerror(error);
    }
    ::close(fd);
    return lock;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // The id is only for the other copy's message; the lock holds without it.
  const bool idWritten = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
  (void)idWritten;
  lock.state_ = State::Held;
  lock.fd_ = fd;
  lock.why_.clear();
  return lock;
}

DataFolderLock::~DataFolderLock() {
  release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(std::exchange(other.state_, State::Unavailable)),
      fd_(std::exchange(other.fd_, -1)),
      holder_(std::move(other.holder_)),
      why_(std::move(other.why_)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = std::exchange(other.state_, State::Unavailable);
    fd_ = std::exchange(other.fd_, -1);
    holder_ = std::move(other.holder_);
    why_ = std::move(other.why_);
  }
  return *this;
}

void DataFolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
  if (state_ == State::Held) {
    state_ = State::Unavailable;
    why_ = "released";
  }
}

}  // namespace engine
