#pragma once

#include <map>

#include "camera/CameraController.h"
#include "camera/CameraFadeController.h"
#include "support/WorldTest.h"
#include "touch/TouchController.h"

namespace hayloft {

// A world on a touch screen of 16:9 with the services that every screen counts on: the two cameras, the fade, which
// still covers the screen, and the dispatcher. Its fingers are given in world units.
class StageTest : public WorldTest {
protected:
    StageTest() { SetStage(); }

    // For use after Restart.
    void SetStage(bool isDesktop = false);

    static TouchController& Dispatcher() { return *TouchController::instance; }
    static Vec2 ToScreen(Vec2 place);

    // These count from the next frame, so that several can share it. Input::kMouse is a finger too, on a desktop.
    void Down(int finger, Vec2 place);
    void Move(int finger, Vec2 place);
    void Up(int finger);

    // These run their own frames.
    void Slide(int finger, Vec2 to, float seconds);
    void Tap(Vec2 place);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);

private:
    std::map<int, Vec2> _fingers;
};

}  // namespace hayloft
