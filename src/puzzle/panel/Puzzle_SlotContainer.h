#pragma once

#include <optional>

#include "puzzle/panel/Puzzle_Point.h"

namespace hayloft {

class Puzzle_Object;
class Puzzle_Slot;

// The carrier of a piece. It holds the piece in its panel look, brings it to its real size under the finger, and knows
// where it belongs and what must be placed before it.
class Puzzle_SlotContainer : public Component {
public:
    static constexpr float kSnapDistance = 0.2f;

    static void Describe(Type<Puzzle_SlotContainer>& type);

    // Takes the piece in; the slot may be none. A template keeps the carrier and the targets inside the piece, so
    // that one position places them all, and here they step out of it.
    void Init(Puzzle_Object* puzzleObject, Puzzle_Slot* puzzleSlot);

    // The three looks: held, on its way to a target, and on its way back to the panel.
    void OnTouch_Down(float time);
    void SetCollect(float time, Puzzle_Point* point);
    void SetBack(float time);
    void SetTransform(Vec3 scaleTo, float angleTo, float time);
    // Takes at once the look that it is on the way to.
    void FinishTransform();

    // The nearest target, if the piece is close enough to snap onto it.
    Puzzle_Point* GetPoint() const;
    const std::vector<Ref<Puzzle_Point>>& Points() const { return _points; }
    bool ArePrerequisitesPlaced() const;
    Transform& RootTransform() const { return *_transform; }

private:
    void OnCreate() override;
    void StepOutOf(Transform& piece);
    Vec2 GripAtFullSize(ObjectSize& size);
    void HangOnLifter(const Puzzle_Slot& slot, Vec2 grip);
    void ShrinkToFit(ObjectSize& size);
    void OnTransform_Update(float t);

    Ref<Transform> _transform;
    // Holds the piece. Its scale and angle are the panel look.
    Ref<Transform> _transformObject;
    // What comes to lie under the finger. Without one, the middle of the piece.
    Ref<Transform> _transformLifter;
    std::vector<Ref<Puzzle_Point>> _points;
    std::vector<Ref<Puzzle_Object>> _objectsCollectFirst;
    // A panel look that is larger than this shrinks until it fits.
    std::optional<Vec2> _panelFit;
    // Its scale in the picture, which it must not take from a piece around it that has shrunk into the panel.
    Vec3 _homeScale{1};
    Vec3 _startLocalScale{1};
    Vec3 _startLocalRotation{0};
    Vec3 _scaleFrom{1};
    Vec3 _scaleTo{1};
    float _angleFrom = 0;
    float _angleTo = 0;
};

}  // namespace hayloft
