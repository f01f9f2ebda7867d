/*
 * Fits the picture into the window once, then maps window points to picture points through that
 * area.
 */
#include "platform/system/Letterbox.h"

namespace hayloft {

Letterbox::Letterbox(IntVec2 window, IntVec2 picture) : _picture(picture) {
    const Vec2 room = window;
    const Vec2 scales = room / _picture;
    // A 1600x900 picture in an 800x800 window scales by 0.5 to 800x450, with its corner at (0,
    // 175). At least one pixel remains, so Clamped never divides by zero.
    const Vec2 size = glm::max(glm::round(_picture * std::min(scales.x, scales.y)), Vec2(1));
    const Vec2 corner = glm::floor((room - size) / 2.0f);
    _area = Rect::Between(corner, corner + size);
}

std::optional<Vec2> Letterbox::Inside(Vec2 point) const {
    if (!_area.Contains(point)) return std::nullopt;
    return Clamped(point);
}

Vec2 Letterbox::Clamped(Vec2 point) const {
    return glm::clamp((point - _area.Min()) / _area.Size(), 0.0f, 1.0f) * _picture;
}

}  // namespace hayloft
