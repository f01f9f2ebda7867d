#pragma once

#include "touch/TouchController_TouchesStruct.h"

namespace hayloft {

// Whether a hold is being reported before the held objects move, or after.
enum class EVENT_SENDING_POSITION { update_start, update_end };

// Hears of every finger on the screen, once it is added to the TouchController.
class ITouchController {
public:
    virtual ~ITouchController() = default;

    // In every frame in which fingers went down or up, after the objects have been told.
    virtual void OnTouchSimple_Down(const Touches&, int /*objectDownCount*/) {}
    virtual void OnTouchSimple_Up(const Touches&, int /*objectUpCount*/, int /*objectUpOutsideCount*/) {}
    // Twice in every frame in which fingers are held. It counts the held objects that follow them and that do not.
    virtual void OnTouchSimple_DownUpdate(const Touches&, int /*objectMoveCount*/, int /*objectTouchDownCount*/,
                                          EVENT_SENDING_POSITION /*evendSendingPosition*/) {}
    // Before these objects are told of their press, or of their release inside.
    virtual void OnTouch_Down(const TouchBatch&) {}
    virtual void OnTouch_Up(const TouchBatch&) {}
};

}  // namespace hayloft
