/*
 * Compares easing curves with tabulated values, then checks what happens at and beyond the ends of
 * a run. The table holds shares of the way from start to end, so a row does not depend on the two
 * values chosen. The second test covers functions that hold at their end, overshoot it, stop short
 * of it or turn an angle.
 */
#include "platform/tween/TweenFunction.h"

#include <gtest/gtest.h>

namespace hayloft {
namespace {

using enum TweenEase;

TEST(TweenFunctionTest, EveryEaseFollowsItsCurve) {
    // Two points on either side of one half, so that both branches of the in-out curves are met:
    // easeInOutQuad gives 2 * 0.2² = 0.08 and 1 - 2 * 0.2² = 0.92.
    constexpr float kProgress[] = {0.2f, 0.45f, 0.8f, 0.95f};
    const struct {
        TweenEase ease;
        float shares[4];
    } curves[] = {
        {easeInQuad, {0.0400f, 0.2025f, 0.6400f, 0.9025f}},
        {easeOutQuad, {0.3600f, 0.6975f, 0.9600f, 0.9975f}},
        {easeInOutQuad, {0.0800f, 0.4050f, 0.9200f, 0.9950f}},
        {easeInCubic, {0.0080f, 0.0911f, 0.5120f, 0.8574f}},
        {easeOutCubic, {0.4880f, 0.8336f, 0.9920f, 0.9999f}},
        {easeInOutCubic, {0.0320f, 0.3645f, 0.9680f, 0.9995f}},
        {easeInQuart, {0.0016f, 0.0410f, 0.4096f, 0.8145f}},
        {easeOutQuart, {0.5904f, 0.9085f, 0.9984f, 1.0000f}},
        {easeInOutQuart, {0.0128f, 0.3281f, 0.9872f, 1.0000f}},
        {easeInQuint, {0.0003f, 0.0185f, 0.3277f, 0.7738f}},
        {easeOutQuint, {0.6723f, 0.9497f, 0.9997f, 1.0000f}},
        {easeInOutQuint, {0.0051f, 0.2952f, 0.9949f, 1.0000f}},
        {easeInSine, {0.0489f, 0.2396f, 0.6910f, 0.9215f}},
        {easeOutSine, {0.3090f, 0.6494f, 0.9511f, 0.9969f}},
        {easeInOutSine, {0.0955f, 0.4218f, 0.9045f, 0.9938f}},
        {easeInExpo, {0.0039f, 0.0221f, 0.2500f, 0.7071f}},
        {easeOutExpo, {0.7500f, 0.9558f, 0.9961f, 0.9986f}},
        {easeInOutExpo, {0.0078f, 0.2500f, 0.9922f, 0.9990f}},
        {easeInCirc, {0.0202f, 0.1070f, 0.4000f, 0.6878f}},
        {easeOutCirc, {0.6000f, 0.8352f, 0.9798f, 0.9987f}},
        {easeInOutCirc, {0.0417f, 0.2821f, 0.9583f, 0.9975f}},
        {linear, {0.2000f, 0.4500f, 0.8000f, 0.9500f}},
        {spring, {0.5573f, 1.0003f, 0.9724f, 1.0079f}},
        {easeInBounce, {0.0600f, 0.2498f, 0.6975f, 0.9811f}},
        {easeOutBounce, {0.3025f, 0.8189f, 0.9400f, 0.9845f}},
        {easeInOutBounce, {0.1138f, 0.4622f, 0.8862f, 0.9941f}},
        {easeInBack, {-0.0465f, -0.0984f, 0.2942f, 0.7806f}},
        {easeOutBack, {0.7058f, 1.0653f, 1.0465f, 1.0039f}},
        {easeInOutBack, {-0.0926f, 0.2594f, 1.0926f, 1.0112f}},
        {easeInElastic, {-0.0020f, 0.0110f, -0.1250f, 0.3536f}},
        {easeOutElastic, {1.1250f, 1.0442f, 1.0020f, 0.9993f}},
        {easeInOutElastic, {0.0078f, -0.1250f, 0.9922f, 0.9990f}},
    };
    for (const auto& [ease, shares] : curves) {
        for (int i = 0; i < 4; ++i) {
            // From 2 to 4, a share of 0.2025 is 2.405. Rounding the table to four decimals costs
            // up to 0.00005, which the range of 2 doubles; the tolerance leaves room for that.
            EXPECT_NEAR(TweenFunction::GetValue(ease, 2, 4, kProgress[i]), 2 + 2 * shares[i], 2e-4) << EnumName(ease);
        }
    }
}

TEST(TweenFunctionTest, EndsAndOddOnesOut) {
    // linear and spring hold their end value past a progress of 1.
    EXPECT_EQ(TweenFunction::GetValue(linear, 2, 4, 1.5f), 4);
    EXPECT_EQ(TweenFunction::GetValue(spring, 0, 1, 2), 1);
    // This one runs on: 2 + 2 * 1.5² = 6.5.
    EXPECT_EQ(TweenFunction::GetValue(easeInQuad, 2, 4, 1.5f), 6.5f);
    // The curve itself stops short of its end, at 1 - 2^-10 of 1024.
    EXPECT_EQ(TweenFunction::GetValue(easeOutExpo, 0, 1024, 1), 1023);
    EXPECT_EQ(TweenFunction::GetValue(punch, 2, 4, 0.5f), 0);
    // Compared exactly, so a rounding error in from + (to - from) would show.
    for (const TweenEase ease : {easeInElastic, easeOutElastic, easeInOutElastic}) {
        EXPECT_EQ(TweenFunction::GetValue(ease, 0.1f, 0.7f, 0), 0.1f);
        EXPECT_EQ(TweenFunction::GetValue(ease, 0.1f, 0.7f, 1), 0.7f);
    }
    // 2 * 2^(-10 * 0.075) = 1.1892, the decayed amplitude at the peak of a swing.
    EXPECT_NEAR(TweenFunction::punch(2, 0.075f), 1.1892f, 1e-3);
    // The shorter way round is 20 degrees up, and the result is not wrapped to 10. The next line
    // goes 20 down.
    EXPECT_EQ(TweenFunction::clerp(350, 10, 1), 370);
    EXPECT_EQ(TweenFunction::clerp(10, 350, 1), -10);
    EXPECT_EQ(TweenFunction::clerp(10, 100, 0.5f), 55);
}

}  // namespace
}  // namespace hayloft
