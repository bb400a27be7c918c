// PNG reading and writing through SDL2_image, for the asset loader and for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// Reads any picture SDL2_image knows into RGBA8 rows from the top; false with a log line otherwise.
bool decodeImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
// Writes RGBA8 rows from the top as a PNG (the folder must exist); false with a log line otherwise.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace engine::sdl
