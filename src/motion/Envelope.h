#pragma once

#include "platform/tween/TweenFunction.h"

namespace hayloft {

// How much of a dying swing is left: all at progress 0, none at 1.
inline float Envelope(float progress) {
    return TweenFunction::GetValue(TweenEase::easeInOutSine, 1, 0, progress);
}

}  // namespace hayloft
