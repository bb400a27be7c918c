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

namespace {
// The process id its holder wrote into the lock file, when that is a plain file.
std::string holderOf(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return "another process";
  struct stat st {};
  char buf[32] = {};
  const ssize_t n = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::pread(fd, buf, sizeof buf - 1, 0) : 0;
  ::close(fd);
  const long pid = n > 0 ? std::strtol(buf, nullptr, 10) : 0;
  return pid > 0 ? "process " + std::to_string(pid) : "another process";
}
}  // namespace

DataFolderLock DataFolderLock::acquire(const std::string& folder) {
  DataFolderLock lock;
  const std::string path = folder + "/" + kFileName;
  // The lock is on the folder itself, which nothing put into it can take the place of (a link or
  // a folder named like the lock file used to leave the game unlocked). Not inherited by the
  // programs the game starts: a browser would keep the folder locked after the game has quit.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    lock.why_ = folder + ": " + std::strerror(errno);
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      lock.state_ = State::HeldElsewhere;
      lock.holder_ = holderOf(path);
      lock.why_ = "held by " + lock.holder_;
    } else {
      lock.why_ = folder + ": " + std::strerror(error);
    }
    ::close(fd);
    return lock;
  }
  // The id is only for the other copy's message; the lock holds without it. Never written
  // through a link, nor into anything but a plain file.
  const int idFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (idFd >= 0) {
    struct stat st {};
    const std::string pid = std::to_string(::getpid()) + "\n";
    const bool idWritten = ::fstat(idFd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(idFd, 0) == 0 &&
                           ::pwrite(idFd, pid.data(), pid.size(), 0) > 0;
    (void)idWritten;
    ::close(idFd);
  }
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
