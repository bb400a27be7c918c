// A page starts no programs: emscripten's C library declares posix_spawnp but has none. The
// desktop's link opener (which the SDL backend installs before the web backend puts its own in
// place) links against it, and would get this answer.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOSYS;
}
