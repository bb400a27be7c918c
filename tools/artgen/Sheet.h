// Contact sheets: the built pictures laid out at the size the game draws them, for a look by eye.
#pragma once

#include <filesystem>

namespace art {

// Writes sheet_<name>.svg files into `outDir` that embed the PNGs found under `assetsDir`.
bool writeSheets(const std::filesystem::path& assetsDir, const std::filesystem::path& outDir);

}  // namespace art
