#pragma once

#include "common/ObjectPoolItem.h"
#include "platform/render/SpriteRenderer.h"
#include "touch/TouchObject.h"

namespace hayloft {

class Object_Falling;

// A leaf on a snail's shell. The snail hands it to the finger, and it falls away when it is let go.
class Insects_Insect_SnailLeaf : public ObjectPoolItem, public ITouchObject_Down, public ITouchObject_Up {
public:
    static void Describe(Type<Insects_Insect_SnailLeaf>& type);

    // Goes with that point from now on, turned at random.
    void LieOn(Transform& point, float depth);
    TouchObject& GetTouchObject() const { return *_touchObject; }

    void OnTouch_Down(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) override;

protected:
    void InitPool_Virtual() override;

private:
    void OnFall_Complete() { SetPool(); }

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Transform> _transformImg;
    Ref<TouchObject> _touchObject;
    Ref<Object_Falling> _falling;
    Ref<ObjectSize> _objectSize;
    std::vector<Asset<Sprite>> _skins;
};

}  // namespace hayloft
