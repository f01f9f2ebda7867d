#pragma once

#include "platform/tween/TweenFunction.h"
#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Scarecrow_Scarecrow;

// The crow. It perches where it was placed while the scarecrow keeps still, and always comes back after a fright.
class Scarecrow_Bird : public Puzzle_Object {
public:
    NAMED_MEMBER_ENUM(BIRD_STATE, none, fly_sit, fly_away, sit, away);
    static void Describe(Type<Scarecrow_Bird>& type);

    // `onComplete` is a handler's name.
    void Fly(Vec3 position, float delay, float speed, TweenEase ease, std::string_view onComplete);
    // Flies to its perch.
    void SetSit(float delay);
    // Flies out of the view, to the right (1) or the left (-1).
    void SetAway(float delay, int sign);
    void Scared();
    void AnimSit();

    Vec3 GetPosSit() const;
    Vec3 GetPosFly(int sign) const;
    // 1 while it faces right, else -1.
    int GetCurDir() const { return _transformDirection->LocalScale().x >= 0 ? 1 : -1; }
    BIRD_STATE BirdState() const { return _birdState; }

protected:
    void setCollect_Complete() override;
    void onTouch_Down(const Touches&) override { SetAway(0, -GetCurDir()); }

private:
    void OnFly_Start();
    void OnFly_Update(float t) { _transform->SetPositionXY(Lerp(_fromX, _toX, t)); }
    void OnFlySit_Complete();
    void OnFlyAway_Complete();

    Ref<Scarecrow_Scarecrow> _scarecrow;
    Ref<Transform> _transformDirection;
    BIRD_STATE _birdState = BIRD_STATE::none;
    // The ends of the flight.
    Vec2 _fromX{0};
    Vec2 _toX{0};
};

}  // namespace hayloft
