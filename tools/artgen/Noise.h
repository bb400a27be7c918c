// Seamless noise textures for the backgrounds, and a small PNG writer to hand them to the SVGs.
//
// librsvg's feTurbulence ignores stitchTiles (its edges do not meet), so the noise is made here:
// gradient noise on a lattice that wraps, so the texture repeats exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // row-major, 3 bytes a pixel
};

// Gradient noise in about -1..1 at (u, v) in tile units (0..1), periodic over the tile, with
// `cellsX` x `cellsY` lattice cells across it; `octaves` finer layers at twice the cells each.
double tileNoise(double u, double v, int cellsX, int cellsY, int octaves, uint32_t seed);

// An 8-bit RGB PNG file's bytes (stored, uncompressed deflate: it only lives in the build tree).
std::string encodePng(const Image& image);

}  // namespace art
