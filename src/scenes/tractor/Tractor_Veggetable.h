#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class ObjectAnimator;
class Puzzle_ObjectPlugin_Food;
class Puzzle_ObjectPlugin_Grow;
class Tractor_VeggetablePool;

// A vegetable of the garden: at first a piece, later one that the boy has planted. It is pulled out of its bed and
// loaded onto the truck, fed to someone or thrown away, and then goes back to its pool.
class Tractor_Veggetable : public Puzzle_Object {
public:
    static void Describe(Type<Tractor_Veggetable>& type);

    Callback<actionObject> OnVeggetable_TouchDown;

    // Makes that bed the place where the piece belongs.
    void SetPoint(Transform* point);
    // Lets it come up in that bed.
    void SetGrow(Transform* point);
    void SetPool(Tractor_VeggetablePool* pool);

    const std::string& Tag() const { return _tag; }
    ObjectAnimator& GetObjectAnimator() const { return *_objectAnimator; }
    // Its bed, until it has been pulled out.
    Transform* Point() const { return _point; }
    Tractor_VeggetablePool* Pool() const;

protected:
    void init() override;
    void onTouch_Down(const Touches& touches) override;
    void onTouch_UpUniversal(const Touches& touches) override;

private:
    Transform& Target() const;
    // Puts the vegetable, or its target, in the bed with the ground line on the point.
    void SetTransform(Transform& child, Transform* point);
    void OnObjectPlugin_GrowComplete();
    void OnObjectPlugin_EatingComplete();
    void OnObjectPlugin_FallComplete();

    // Its kind, which selects its path onto the truck.
    std::string _tag;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<Transform> _groundTransform;
    Ref<Transform> _point;
    Ref<Tractor_VeggetablePool> _pool;
    Ref<Puzzle_ObjectPlugin_Food> _pluginFood;
    Ref<Puzzle_ObjectPlugin_Grow> _pluginGrow;
};

}  // namespace hayloft
