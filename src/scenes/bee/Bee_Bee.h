#pragma once

#include "common/GeneralEnums.h"
#include "puzzle/plugins/Puzzle_ObjectPlugin_Move.h"
#include "scenes/shared/PooledObject.h"

namespace hayloft {

class Bee_BeesLayer;
class Bee_BeesPoint;

// Comes out of a nest, or is placed as a piece. It flies wherever its layer sends it, waits there and asks for more,
// until it is sent home.
class Bee_Bee : public PooledObject {
public:
    using actionBee = Callback<void(Bee_Bee*)>;
    static void Describe(Type<Bee_Bee>& type);

    actionBee OnBee_TouchDown;
    // It is ready for its next leg.
    actionBee OnBee_MoveComplete;

    void InitPool(Puzzle_ObjectPool* objectPool) override;
    // Appears at `pf`, and grows on its way to `pt`.
    void Show(Bee_BeesLayer* layer, Transform* pf, Transform* pt);
    // Goes back the way it came. One that was a piece goes by `p0` and vanishes at `p1`.
    void Hide(Transform* p0, Transform* p1);
    // With no point, it flies out of the view.
    void Move(Bee_BeesPoint* point);
    // Out of the view, to the right (1) or the left (-1).
    void Move(float dir, float delay);
    void Move(Vec3 posTo, float delay);
    // Takes that depth, unless it is coming or going.
    void Sort(float z);
    // Cuts its wait short.
    void SendMoveComplete();

    Bee_BeesLayer& Layer() const;
    // Where it sits or is heading, or none.
    Bee_BeesPoint* Point() const;
    int PointsInRow() const { return _pointsInRow; }
    bool IsMove() const { return _pluginMove->IsMove(); }
    ANIMATION_STATE AnimationState() const { return _animationState; }

protected:
    void init() override;
    void setCollect_Complete() override;
    void onTouch_Down(const Touches& touches) override;

private:
    static void SetBeeObject(const Bee_BeesPoint* point, Bee_Bee* bee);
    // A leg between a nest's door and the open air, on which its size goes from the present one to `scaleTo`.
    void MoveThroughDoor(const Transform& goal, float scaleTo, Puzzle_ObjectPlugin::actionObjectPlugin onComplete);
    void OnMove_Start();
    void OnMove_Update();
    void OnMove_Complete();
    Routine OnMoveComplete_Delay(float delay);
    void OnShow_Complete();
    void OnHide_Start();
    void OnHide_Complete() { ReturnToPool(); }

    Ref<Transform> _scaleTransform;
    Ref<Bee_BeesLayer> _layer;
    Ref<Bee_BeesPoint> _point;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;
    // Since it last left the view.
    int _pointsInRow = 0;
    ANIMATION_STATE _animationState = ANIMATION_STATE::hide;
    float _scaleFrom = 0;
    float _scaleTo = 0;
    Ref<Transform> _pointIn;
    Ref<Transform> _pointOut;
};

}  // namespace hayloft
