// Pictures for tests: the headless backend's picture of the frame, its pixels as a player sees them
// (from the top-left), and a comparison with a reference picture that tolerates small changes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace testsupport {

// Where picture tests save what they drew, to look at: build/<preset>/test-pictures/NAME.png.
inline std::string testPicturePath(const std::string& name) {
  const auto folder = std::filesystem::path(MAHJONG_TEST_DATA_DIR).parent_path() / "test-pictures";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

struct Rgb {
  int r, g, b;
  int brightness() const { return r + g + b; }
};

inline Rgb pixelAt(const engine::sdl::SoftwareCanvas& p, engine::Vec2 topLeft) {
  uint8_t px[4];
  p.pixel(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), px);
  return {px[0], px[1], px[2]};
}

// A world point seen by a camera, in picture pixels from the top-left.
inline engine::Vec2 pixelOf(const engine::Camera& camera, engine::Vec3 world) {
  engine::Vec3 s = camera.worldToScreenPoint(world);
  return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
}

// Compares with the reference picture tests/pictures/<name>.png: the same size, and in nearly
// every 16 x 16 block the mean colour within a small distance. A reference may be kept at a
// fraction of the picture's size (`downscale` 2 or 4: each of its pixels the mean of 2 x 2 or
// 4 x 4), which keeps the file small and compares the same block means. Set
// MAHJONG_UPDATE_PICTURES=1 to rewrite the reference.
inline void expectLikeReference(const engine::sdl::SoftwareCanvas& p, const std::string& name, int downscale = 1) {
  const std::string path = std::string(MAHJONG_TEST_SOURCE_DIR) + "/pictures/" + name + ".png";
  const int w = p.width() / downscale, h = p.height() / downscale;
  std::vector<uint8_t> actual(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < downscale; ++dy)
        for (int dx = 0; dx < downscale; ++dx) {
          uint8_t px[4];
          p.pixel(x * downscale + dx, y * downscale + dy, px);
          for (int c = 0; c < 4; ++c) sum[c] += px[c];
        }
      for (int c = 0; c < 4; ++c)
        actual[static_cast<size_t>((y * w + x) * 4 + c)] = static_cast<uint8_t>(sum[c] / (downscale * downscale));
    }
  if (std::getenv("MAHJONG_UPDATE_PICTURES")) {
    ASSERT_TRUE(engine::sdl::writePng(path, w, h, actual.data()));
  }
  int rw = 0, rh = 0;
  std::vector<uint8_t> ref;
  ASSERT_TRUE(engine::sdl::decodeImage(path, rw, rh, ref)) << path;
  ASSERT_EQ(rw, w);
  ASSERT_EQ(rh, h);
  const int block = 16 / downscale;
  int blocks = 0, off = 0;
  for (int by = 0; by + block <= h; by += block)
    for (int bx = 0; bx + block <= w; bx += block) {
      double diff[3] = {0, 0, 0};
      for (int y = by; y < by + block; ++y)
        for (int x = bx; x < bx + block; ++x)
          for (int c = 0; c < 3; ++c) {
            size_t i = static_cast<size_t>((y * w + x) * 4 + c);
            diff[c] += static_cast<double>(actual[i]) - static_cast<double>(ref[i]);
          }
      ++blocks;
      for (double d : diff)
        if (std::abs(d) / (block * block) > 12) {
          ++off;
          break;
        }
    }
  EXPECT_LE(off, blocks / 100) << off << " of " << blocks << " blocks differ from " << path;
}

}  // namespace testsupport
