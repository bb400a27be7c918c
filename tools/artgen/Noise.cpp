// Seamless noise textures for the backgrounds, and a small PNG writer to hand them to the SVGs.
#include "Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace art {
namespace {

// Makes repeating gradient noise and packs pixels into PNG bytes. tileNoise sums octaves of
// gradientNoise, which takes a direction for each lattice corner from hash and blends the four
// corners with fade. encodePng lays out the rows, wraps them as a zlib stream and frames that with
// chunk, which relies on put32 and crc32. The noise half and the PNG half share no state.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

double fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double gradientNoise(double x, double y, int periodX, int periodY, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto corner = [&](int cx, int cy, double dx, double dy) {
        // Corners wrap by the period, and the second modulo keeps negative ones in range: with a
        // period of 4, corner 4 becomes 0 and corner -1 becomes 3. Opposite edges therefore use
        // the same gradients. The period must be positive.
        const uint32_t gx = static_cast<uint32_t>(((cx % periodX) + periodX) % periodX);
        const uint32_t gy = static_cast<uint32_t>(((cy % periodY) + periodY) % periodY);
        const double angle = (hash(gx, gy, seed) & 0xffff) / 65536.0 * 2 * std::numbers::pi;
        return std::cos(angle) * dx + std::sin(angle) * dy;
    };
    const double a = corner(x0, y0, fx, fy), b = corner(x0 + 1, y0, fx - 1, fy);
    const double c = corner(x0, y0 + 1, fx, fy - 1), d = corner(x0 + 1, y0 + 1, fx - 1, fy - 1);
    const double u = fade(fx), v = fade(fy);
    // Bilinear blend written out. With unit gradients it reaches about 0.71 at most, in the middle
    // of a cell, so 1.4 stretches that to nearly 1.
    return (a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v) * 1.4;
}

// Returns the running value without the final inversion, which chunk applies.
uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0xffffffffu) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so its start is taken after the length is
    // written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start) ^ 0xffffffffu);
}

}  // namespace

double tileNoise(double u, double v, int cellsX, int cellsY, int octaves, uint32_t seed) {
    double sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Cells and period double together, which keeps the finer octaves seamless: 4 cells become
        // 8, then 16. At least one octave is needed, or norm stays zero.
        const int px = cellsX << o, py = cellsY << o;
        sum += amplitude * gradientNoise(u * px, v * py, px, py, seed + static_cast<uint32_t>(o) * 101);
        norm += amplitude;
        amplitude *= 0.5;
    }
    return sum / norm;
}

std::string encodePng(const Image& image) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const auto row = image.rgb.begin() + static_cast<long>(y) * image.width * 3;
        raw.insert(raw.end(), row, row + image.width * 3);
    }
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t at = 0; at < raw.size();) {
        // A stored block's length has 16 bits, so 150000 bytes go out as blocks of 65535, 65535
        // and 18930, and only the last is flagged final.
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n & 0xff));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xff));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xff));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        at += n;
    }
    // Adler-32 runs over the uncompressed bytes, filter bytes included.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(image.width));
    put32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return std::string(png.begin(), png.end());
}

}  // namespace art
