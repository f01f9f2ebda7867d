#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/NamedEnum.h"

namespace hayloft {

class Camera;

NAMED_ENUM(COORDINATE_USING_TYPE, viewportPoint, worldPoint, screenPoint);

// One point, or one displacement, in the three spaces of a camera.
class PositionStruct {
public:
    Vec3 WorldPos() const { return worldPos; }
    Vec3 ScreenPos() const { return screenPos; }
    Vec3 ViewPos() const { return viewPos; }
    Vec3 GetPos(COORDINATE_USING_TYPE coordinateType) const;

    void SetScreenPos(Vec3 point, const Camera& camera);
    void SetWorldPos(Vec3 point, const Camera& camera);
    void SetPositionStruct(const PositionStruct& positionStruct) { *this = positionStruct; }
    void SetDiff(const PositionStruct& diffStruct);
    // Zero for an empty list.
    void SetAverage(const std::vector<PositionStruct>& list_struct);

private:
    Vec3 worldPos{0};
    Vec3 screenPos{0};
    Vec3 viewPos{0};
};

}  // namespace hayloft
