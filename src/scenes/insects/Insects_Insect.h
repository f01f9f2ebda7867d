#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Insects_InsectRow;
class Insects_InsectWay;
class Object_Falling;
class ObjectPoolItem;
class Puzzle_ObjectPlugin_Move;

// Base of the critters. One comes out of its pool onto a way, and goes back when it has left the view. Unless its kind
// says otherwise, a press stops it and the release throws it.
// A `dir` is the side that it comes from: 1 is the right, and -1 the left.
class Insects_Insect : public Puzzle_Object {
public:
    using actionInsect = Callback<void(Insects_Insect*)>;

    static void Describe(Type<Insects_Insect>& type);
    void Check(ContentCheck& check) const override;

    actionInsect OnInsect_Hide;

    void Play(Insects_InsectWay* way, Insects_InsectRow* row);
    // Frees its way and goes back to its pool.
    void Hide();
    float GetSpeed() const;
    // Where it is when its feet stand on its way.
    Vec3 GetWayPos() const;
    ObjectPoolItem* PoolItem() const { return _poolItem; }

protected:
    virtual void Hide_Virtual() {}
    // The kind's entry, once it is on its way.
    virtual void Play_Virtual() {}
    virtual void Init_Virtual() {}

    void init() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

    // Puts it on its way, just out of view.
    void EnterFrom(int dir);
    // Sets off for the other side, where it hides. It ends `climb` higher than it is now.
    void Cross(int dir, float climb = 0, float delay = 0);
    void RunTo(Vec3 place, float delay, Action onArrival);
    // A caught critter leaves its shadow behind.
    void SetOnGround(bool isOnGround);

    Ref<Insects_InsectRow> _row;
    Ref<Puzzle_ObjectPlugin_Move> _pluginMove;

private:
    void OnMove_Start();
    void OnMove_Complete() { Hide(); }
    void OnFall_Complete() { Hide(); }

    Ref<Transform> _pointBottom;
    Ref<ObjectPoolItem> _poolItem;
    Ref<Object_Falling> _falling;
    Vec2 _speedRange{0};
    Ref<Insects_InsectWay> _way;
};

using InsectList = std::vector<Ref<Insects_Insect>>;

}  // namespace hayloft
