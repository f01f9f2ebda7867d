/*
 * Turns the reports that came between frames into one state for each frame. Step retires the
 * pointers that ended in the last one, offers the reports to Accept in order and keeps the refused
 * ones for later, and Publish splits the result into touches and the mouse.
 */
#include "platform/system/Input.h"

#include <utility>

namespace hayloft {

void Input::CancelAll() {
    // A press that no frame has seen yet is dropped whole.
    _reports.clear();
    for (const Touch& pointer : _pointers)
        _reports.push_back({pointer.fingerId, pointer.position, TouchPhase::Canceled});
}

void Input::Step(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    _wasBackPressed = std::exchange(_isBackPending, false);

    std::erase_if(_pointers, [](const Touch& pointer) { return pointer.IsOver(); });
    for (Touch& pointer : _pointers) pointer.phase = TouchPhase::Stationary;
    for (const Touch& report : std::exchange(_reports, {})) {
        // A report waits behind an earlier one of its pointer, which keeps their order. Press,
        // release and press in one gap become Began, Ended and Began in three successive frames.
        const bool isBehindAnother = std::ranges::count(_reports, report.fingerId, &Touch::fingerId) > 0;
        if (isBehindAnother || !Accept(report)) _reports.push_back(report);
    }
    Publish();
}

bool Input::Accept(const Touch& report) {
    const auto pointer = std::ranges::find(_pointers, report.fingerId, &Touch::fingerId);
    if (pointer == _pointers.end()) {
        const auto fingers = std::ranges::count_if(_pointers, [](const Touch& one) { return one.fingerId != kMouse; });
        const bool hasRoom = report.fingerId == kMouse || fingers < kMostFingers;
        if (report.phase == TouchPhase::Began && hasRoom) _pointers.push_back(report);
        if (report.fingerId == kMouse) _mouse.position = report.position;
        // Without a press on record, moves and releases are used up here, as is a press beyond the
        // tenth finger. The mouse still updates its position.
        return true;
    }
    if (pointer->phase == TouchPhase::Began || pointer->IsOver()) return false;
    if (report.phase == TouchPhase::Began) {
        // Its release was lost. End the old press first.
        pointer->phase = TouchPhase::Canceled;
        return false;
    }
    // A move to the same place leaves the pointer Stationary.
    if (report.IsOver() || report.position != pointer->position) *pointer = report;
    return true;
}

void Input::Publish() {
    _touches.clear();
    // The position outlasts the press, so a hovering mouse keeps its place.
    _mouse = {.position = _mouse.position};
    for (const Touch& pointer : _pointers) {
        if (pointer.fingerId == kMouse) {
            _mouse = {pointer.position, pointer.phase == TouchPhase::Began, !pointer.IsOver(), pointer.IsOver()};
        } else {
            _touches.push_back(pointer);
        }
    }
}

}  // namespace hayloft
