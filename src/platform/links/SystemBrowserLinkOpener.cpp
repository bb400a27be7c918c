// Opening pages with the desktop's browser.
#include "platform/links/SystemBrowserLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

bool SystemBrowserLinkOpener::launch(const std::string& url) {
  std::string program = kProgram;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, kProgram, nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::warning("LinkOpener: cannot start ", kProgram, " for ", url, ": ", std::strerror(error));
    return false;
  }
  Log::write("LinkOpener: opened ", url);
  // xdg-open hands the page to the browser and ends; waiting for it keeps no finished child behind.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
