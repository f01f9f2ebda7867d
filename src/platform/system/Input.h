#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/World.h"

namespace hayloft {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame, at a screen point.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The left button in one frame. It is held from the frame it went down up to the one before it went up.
struct Mouse {
    Vec2 position{0};
    bool wentDown = false;
    bool isHeld = false;
    bool wentUp = false;
};

// The frame's fingers, mouse and back key. A driver reports what happens between frames; a press and its release
// that come together are stretched over two frames.
class Input : public Service {
public:
    static constexpr int kMostFingers = 10;
    // Reports for this pointer are the mouse's; any other is a finger's id.
    static constexpr int kMouse = -1;

    // In the order they came down.
    static const std::vector<Touch>& Touches() { return World::Get<Input>()._touches; }
    static const Mouse& GetMouse() { return World::Get<Input>()._mouse; }
    static bool WasBackPressed() { return World::Get<Input>()._wasBackPressed; }

    void Press(int pointer, Vec2 position) { _reports.push_back({pointer, position, TouchPhase::Began}); }
    void Move(int pointer, Vec2 position) { _reports.push_back({pointer, position, TouchPhase::Moved}); }
    void Release(int pointer, Vec2 position) { _reports.push_back({pointer, position, TouchPhase::Ended}); }
    // Cancels every finger and lets go of the mouse button; later moves and releases of these presses are ignored.
    void CancelAll();
    void PressBack() { _isBackPending = true; }

    void Step(FramePhase phase) override;

private:
    // False when the report has to wait for the next frame.
    bool Accept(const Touch& report);
    void Publish();

    std::vector<Touch> _reports;
    std::vector<Touch> _pointers;
    std::vector<Touch> _touches;
    Mouse _mouse;
    bool _isBackPending = false;
    bool _wasBackPressed = false;
};

}  // namespace hayloft
