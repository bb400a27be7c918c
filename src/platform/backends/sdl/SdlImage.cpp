// PNG reading and writing through SDL2_image.
#include "platform/backends/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace engine::sdl {

// Pictures pass here between files and tightly packed RGBA8 rows. Decoding lets SDL2_image load
// the file, converts the surface to RGBA byte order and copies it out without row padding; the
// outputs are touched only once both steps have succeeded. Writing takes two stages: writePng
// wraps the caller's pixels in a surface and encodes it through a memory stream whose callbacks
// append to a vector, then writeFile puts that vector on disk.
bool decodeImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::warning("Assets: cannot decode ", path, ": ", IMG_GetError());
    return false;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    Log::warning("Assets: cannot convert ", path, ": ", SDL_GetError());
    return false;
  }
  width = s->w;
  height = s->h;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  SDL_LockSurface(s);
  // Rows are copied one by one because a surface's pitch may be larger than width * 4. In a
  // picture 3 pixels wide, row 1 lands at byte 12 of the vector whatever the pitch is.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                static_cast<size_t>(width) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

namespace {
// The PNG goes into memory first: SDL's file output does not report a write that fails when the
// file is closed (a full disk, /dev/full), so the file is written here, every step checked.
Sint64 sizeOfMemory(SDL_RWops*) {
  return -1;
}
// Answers only where the stream stands (RW_SEEK_CUR by 0), which is the byte count since writes
// only append; a real move is refused with -1.
Sint64 seekInMemory(SDL_RWops* rw, Sint64 offset, int whence) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  return whence == RW_SEEK_CUR && offset == 0 ? static_cast<Sint64>(bytes.size()) : -1;
}
size_t readFromMemory(SDL_RWops*, void*, size_t, size_t) {
  return 0;
}
size_t writeToMemory(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* from = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), from, from + size * count);
  // The stream interface counts objects, not bytes: 8 objects of 4 bytes add 32 bytes and return
  // 8.
  return count;
}
// Frees the stream alone. The vector belongs to writePng, which still has to write it out after
// the encoder has closed the stream.
int closeMemory(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fwrite may leave bytes in the buffer, so a full disk can show only here. The flush stands left
  // of && so that it runs even after a short write, and errno is read before fclose can change it.
  ok = std::fflush(f) == 0 && ok;
  if (!ok) why = std::strerror(errno);
  if (std::fclose(f) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    // A cut-off picture is no picture; a device such as /dev/full is left alone.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
  }
  return ok;
}
}  // namespace

bool writePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  // The surface borrows the caller's pixels, so freeing it leaves them alone; they must be packed
  // at width * 4 bytes a row.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::warning("Screenshot ", path, " not saved: ", SDL_GetError());
    return false;
  }
  std::vector<uint8_t> png;
  SDL_RWops* memory = SDL_AllocRW();
  int rc = -1;
  if (memory) {
    memory->size = &sizeOfMemory;
    memory->seek = &seekInMemory;
    memory->read = &readFromMemory;
    memory->write = &writeToMemory;
    memory->close = &closeMemory;
    memory->type = SDL_RWOPS_UNKNOWN;
    memory->hidden.unknown.data1 = &png;
    // The last argument has the encoder close the stream through closeMemory. From here on the
    // pointer only tells whether the allocation worked and must not be dereferenced.
    rc = IMG_SavePNG_RW(s, memory, 1);
  }
  SDL_FreeSurface(s);
  if (rc != 0 || png.empty()) {
    Log::warning("Screenshot ", path, " not saved: ", memory ? IMG_GetError() : SDL_GetError());
    return false;
  }
  std::string why;
  if (!writeFile(path, png, why)) {
    Log::warning("Screenshot ", path, " not saved: ", why);
    return false;
  }
  Log::write("Screenshot ", path, " saved (", width, "x", height, ")");
  return true;
}

}  // namespace engine::sdl
