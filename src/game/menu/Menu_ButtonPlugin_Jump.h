#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/TrackEntry.h"
#include "ui/buttons/ButtonPlugin.h"

namespace hayloft {

class Object_Jelly;
class Shake_Position;
class SkeletonAnimation;

// Lets a level button hop, and wobble as it lands.
class Menu_ButtonPlugin_Jump : public ButtonPlugin {
public:
    static void Describe(Type<Menu_ButtonPlugin_Jump>& type);

    void OnClick() override;

protected:
    void Init_Virtual() override;

private:
    void Hop(float time);
    void OnAnimation_Start(const TrackEntryPtr& trackEntry);
    void OnJump_Complete();

    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<Shake_Position> _shakePosition;
    Ref<Object_Jelly> _jelly;
    Vec2 _amplitudeRange{0.15f, 0.3f};
    // The hop lasts as long as the animation that set it off.
    bool _usingTimeAnim = true;
    Vec2 _timeRange{0.5f, 0.75f};
    // The animations that set off a hop. Without any, a click does.
    std::vector<std::string> _jumps;
};

}  // namespace hayloft
