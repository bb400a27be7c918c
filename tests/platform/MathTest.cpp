// Rotations and matrices of the engine's maths.
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

// Checks rotations and matrices by what they do to a sample point, within a small tolerance for
// float rounding.
TEST(Math, EulerAnglesRoundTripThroughQuaternions) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {45, 0, 270}, {1, 0, 0}};
  for (Vec3 e : cases) {
    Vec3 back = Quat::euler(e).toEuler();
    // Different angles can describe one rotation, as 270 and -90 degrees about an axis do, so the
    // rotated vectors are compared instead of the angles.
    Vec3 again = Quat::euler(back).rotate({0.3f, -0.7f, 1.1f});
    Vec3 direct = Quat::euler(e).rotate({0.3f, -0.7f, 1.1f});
    EXPECT_NEAR(again.x, direct.x, 1e-4f);
    EXPECT_NEAR(again.y, direct.y, 1e-4f);
    EXPECT_NEAR(again.z, direct.z, 1e-4f);
  }
}

TEST(Math, InverseUndoesATranslateRotateScaleMatrix) {
  Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler({10, 50, -20}), {2, 0.5f, 3});
  Vec3 p{4, -5, 6};
  Vec3 back = m.inverse().transformPoint(m.transformPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  EXPECT_NEAR(back.z, p.z, 1e-4f);
}
