/*
 * Keeps a running average of the real frame time and draws it each frame, in a label sized from
 * the screen height.
 */
#include "common/FPSDisplay.h"

#include <fmt/core.h>

#include "platform/render/Labels.h"
#include "platform/scene/Time.h"
#include "platform/system/Screen.h"

namespace hayloft {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr Color kNavy{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::OnFrame() {
    // Moves the average a tenth of the way to the newest frame: from 0.020 s, a frame of 0.030 s
    // gives 0.021 s.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    // Keeps the division below from meeting 0.
    if (deltaTime <= 0) return;
    const IntVec2 screen = Screen::Size();
    Labels::Show({.area = Rect::Between({0, 0}, {screen.x, 2 * screen.y / 100}),
                  .text = fmt::format("{:.0f} fps ({:.1f} ms )", 1 / deltaTime, deltaTime * 1000),
                  .fontSize = 2 * screen.y / 40,
                  .color = kNavy});
}

}  // namespace hayloft
