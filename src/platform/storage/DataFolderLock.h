// DataFolderLock: one running game per data folder.
//
// Two copies of the game on one folder would each write back what they did over the other's
// progress, so the game holds an advisory lock (flock) on the folder itself for as long as it
// runs. The kernel drops the lock when the process ends in any way (a crash or kill -9 included),
// so a stale lock never keeps the player out. "mahjong.lock" in the folder holds the process id of
// its holder, for the second copy's message; a link or a folder of that name is left alone and
// changes nothing about the lock.
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "mahjong.lock";

  enum class State {
    Held,           // this process holds the folder
    HeldElsewhere,  // another process holds it (`holder()` names it)
    Unavailable,    // no lock could be taken (`why()`): a folder that cannot be opened
  };

  // Takes the lock on `folder` without waiting.
  static DataFolderLock acquire(const std::string& folder);

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // "process 1234" when another copy holds the folder and wrote its id, else "another process".
  const std::string& holder() const { return holder_; }
  const std::string& why() const { return why_; }
  // Gives the folder back (also done by the destructor).
  void release();

 private:
  State state_ = State::Unavailable;
  int fd_ = -1;
  std::string holder_;
  std::string why_ = "not taken";
};

}  // namespace engine
