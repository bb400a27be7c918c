// The easing curves, in one table.
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using engine::Ease;

// Runs each listed curve at 0, 1 and one half. The start and end are the same for all, so the
// midpoint is what tells most curves apart.
TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsKnownMidpoint) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // InCubic at one half is 0.5 cubed, 0.125, and OutCubic mirrors it: 1 - 0.125 = 0.875. The Back
  // and Elastic curves leave the range 0 to 1 on purpose.
  const Case cases[] = {
      {Ease::Linear, 0.5f},         {Ease::InSine, 0.29289f},     {Ease::OutSine, 0.70711f},
      {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},     {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
      {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},    {Ease::InOutExpo, 0.5f},
      {Ease::InBack, -0.08770f},    {Ease::OutBack, 1.08770f},    {Ease::InOutBack, 0.5f},
      {Ease::InElastic, -0.01563f}, {Ease::OutElastic, 1.01563f}, {Ease::InOutElastic, 0.5f},
      {Ease::OutBounce, 0.76563f},  {Ease::InBounce, 0.23438f},   {Ease::InOutBounce, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(engine::applyEase(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::applyEase(c.ease, 1), 1);
    // The table is rounded to five places, so the comparison allows for that.
    EXPECT_NEAR(engine::applyEase(c.ease, 0.5f), c.atHalf, 1e-4f);
  }
  EXPECT_FLOAT_EQ(engine::applyEase(Ease::OutExpo, 2.0f), 1) << "progress past the end is clamped";
}
