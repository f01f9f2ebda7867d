#pragma once

#include <memory>
#include <vector>

#include "platform/system/Input.h"
#include "touch/PositionStruct.h"

namespace hayloft {

using Touches = std::vector<Touch>;

// What is known of one finger. It is used again when a finger of the same id comes back.
struct TouchStruct {
    int fingerID = -1;
    // Where the pressed object was, and where the finger was, at the press.
    PositionStruct startPositionStruct;
    PositionStruct touchDownPositionStruct;
    // The finger in this frame and in the one before.
    PositionStruct curPositionStruct;
    PositionStruct prevPositionStruct;
    // The finger is still down.
    bool isTouches = false;

    // This finger, lifted where it is now.
    Touch AsLifted() const { return {fingerID, curPositionStruct.ScreenPos(), TouchPhase::Ended}; }
};

// Shared, so that it stays readable after its object has been made untouchable and has dropped it.
using TouchRecord = std::shared_ptr<TouchStruct>;

inline TouchRecord FindRecord(const std::vector<TouchRecord>& records, int fingerID) {
    const auto found = std::ranges::find(records, fingerID, &TouchStruct::fingerID);
    return found == records.end() ? nullptr : *found;
}

inline TouchRecord AddRecord(std::vector<TouchRecord>& records, int fingerID) {
    return records.emplace_back(std::make_shared<TouchStruct>(TouchStruct{.fingerID = fingerID}));
}

}  // namespace hayloft
