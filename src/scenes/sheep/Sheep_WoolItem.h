#pragma once

#include "common/ObjectPoolItem.h"
#include "platform/content/Bundle.h"
#include "platform/core/Callback.h"
#include "platform/core/Curve.h"
#include "platform/render/Sprite.h"
#include "touch/ITouchObject.h"

namespace hayloft {

class Object_Jelly;
class ObjectAnimator;
class ObjectTransformer;
class Sheep_Bucket;
class SpriteRenderer;

// A tuft of wool. It floats from the scissors to the grass, and fades there unless the child takes it to the bucket.
class Sheep_WoolItem : public ObjectPoolItem, public ITouchObject_Down, public ITouchObject_Up {
public:
    static void Describe(Type<Sheep_WoolItem>& type);

    // It is about to let its place on the grass go.
    Callback<void(Sheep_WoolItem*)> OnWoolItem_ResetPoint;

    void Show(Vec3 posFrom, Transform* point);
    // Fades, and goes back to its pool.
    void Hide(float time, float delay);
    Transform* Point() const { return _point; }

    void OnTouch_Down(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) override;

protected:
    void InitPool_Virtual() override;

private:
    void OnShow_Update(float t);
    void OnShow_Complete();
    void OnMoveBucket_Complete();
    Routine OnHide_Delay();
    void OnHide_Update(float t);
    void OnHide_Complete();
    void FreePoint();

    Ref<TouchObject> _touchObject;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Sheep_Bucket> _bucket;
    Ref<ObjectTransformer> _objectTransformer;
    Ref<ObjectAnimator> _objectAnimator;
    Ref<Object_Jelly> _jelly;
    std::vector<Asset<Sprite>> _sprites;

    Ref<Transform> _point;
    float _angleTo = 0;
    float _angleFrom = 0;
    Vec3 _posFrom{0};
    Vec3 _posTo{0};
    Curve _curveX;
    Curve _curveY;
};

}  // namespace hayloft
