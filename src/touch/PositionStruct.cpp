/*
 * Holds a point in screen, viewport and world space together. Setting it in one space derives the
 * other two through the given camera, so the three match for that camera as it stood at that
 * moment. Differences and averages are taken in each space separately and need no camera.
 */
#include "touch/PositionStruct.h"

#include "platform/render/Camera.h"

namespace hayloft {

Vec3 PositionStruct::GetPos(COORDINATE_USING_TYPE coordinateType) const {
    switch (coordinateType) {
        case COORDINATE_USING_TYPE::viewportPoint:
            return viewPos;
        case COORDINATE_USING_TYPE::worldPoint:
            return worldPos;
        case COORDINATE_USING_TYPE::screenPoint:
            return screenPos;
    }
    // Reached only by a value outside the enumeration.
    return Vec3(0);
}

void PositionStruct::SetScreenPos(Vec3 point, const Camera& camera) {
    screenPos = point;
    viewPos = camera.ScreenToViewportPoint(point);
    worldPos = camera.ScreenToWorldPoint(point);
}

void PositionStruct::SetWorldPos(Vec3 point, const Camera& camera) {
    worldPos = point;
    viewPos = camera.WorldToViewportPoint(point);
    screenPos = camera.WorldToScreenPoint(point);
}

// Subtracts the argument from this one: a current x of 14 less a previous x of 10 leaves 4.
void PositionStruct::SetDiff(const PositionStruct& diffStruct) {
    worldPos -= diffStruct.worldPos;
    screenPos -= diffStruct.screenPos;
    viewPos -= diffStruct.viewPos;
}

void PositionStruct::SetAverage(const std::vector<PositionStruct>& list_struct) {
    *this = {};
    const auto count = static_cast<float>(list_struct.size());
    // An empty list never enters the loop, so nothing is divided by its zero count.
    for (const PositionStruct& position : list_struct) {
        worldPos += position.worldPos / count;
        screenPos += position.screenPos / count;
        viewPos += position.viewPos / count;
    }
}

}  // namespace hayloft
