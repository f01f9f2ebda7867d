#pragma once

#include <typeinfo>

#include "puzzle/Puzzle_ObjectCollider.h"
#include "puzzle/Puzzle_ObjectPlugin.h"
#include "touch/TouchObject.h"

namespace hayloft {

class Object_Jelly;
class ObjectSize;
class ObjectTransformer;
class Puzzle_ObjectPlugin_SkeletonAnim;
class Puzzle_SlotContainer;

// Base of everything that can be played with in a puzzle. With a slot container it is a piece, which waits in the
// panel until the child places it; without one it stands in the picture from the start. Each step goes to the plugins
// in their order, and then to the hook of the same name in lower case.
class Puzzle_Object : public Component, public ITouchObject_Down, public ITouchObject_Up {
public:
    using actionObject = void(Puzzle_Object*);

    // The keys of the poses that every object remembers: as it was made, and as it was placed.
    static constexpr const char* kInitPose = "init";
    static constexpr const char* kPlacedPose = "collect";
    static constexpr int kNoFinger = -1;

    static void Describe(Type<Puzzle_Object>& type);
    void Check(ContentCheck& check) const override;

    // A dropped piece sets off for its target, and has arrived there. An object that is no piece raises neither.
    Event<actionObject> OnObject_CollectStart;
    Event<actionObject> OnObject_CollectComplete;

    // Safe to call again, as a pooled object does at every take-out.
    void Init();
    void SetTouchable(bool flag);
    void SetCollect_Start();
    void SetCollect_Complete();
    void OnPuzzlePlane_HideStart();
    void OnPuzzlePlane_HideComplete();

    void OnTouch_Down(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_Up(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_UpOutside(TouchObject* touchObject, const Touches& touches) override;
    void OnTouch_UpUniversal(TouchObject* touchObject, const Touches& touches) override;

    bool IsCollectComplete() const { return _isCollectComplete; }
    // The finger that pressed last, while it is down.
    int TouchFingerId() const { return _touchFingerId; }

    // Known from the first Init on.
    Transform* TransformPosition() const;
    Transform* TransformRotation() const;
    Transform* TransformScale() const;
    Puzzle_ObjectPlugin_SkeletonAnim* PluginSkeleton() const { return _pluginSkeleton; }

    Transform& RootTransform() const { return *_transform; }
    ObjectTransformer& GetObjectTransformer() const { return *_objectTransformer; }
    TouchObject& GetTouchObject() const { return *_touchObject; }
    ObjectSize& GetObjectSize() const { return *_objectSize; }
    Puzzle_SlotContainer* SlotContainer() const { return _slotContainer; }
    Object_Jelly* Jelly() const { return _jelly; }

    // The first plugin of exactly that class, on an object of that name if one is given.
    template <class T>
    T* GetPlugin(std::string_view objectName = "") const {
        for (Puzzle_ObjectPlugin* plugin : _plugins) {
            if (!plugin || typeid(*plugin) != typeid(T)) continue;
            if (objectName.empty() || plugin->Object().Name() == objectName) return static_cast<T*>(plugin);
        }
        return nullptr;
    }

    // The markers behind a point, front-most first. With a `maxCount` above 0 only the front-most one is looked at,
    // whatever its tag.
    static Markers RaycastColliders(Vec3 worldPos, int maxCount);
    static Markers RaycastColliders(Vec3 worldPos, std::string_view objectTag, int maxCount);
    static Markers RaycastColliders(Vec3 worldPos, const std::vector<std::string>& objectsTag, int maxCount);

protected:
    // In every Init, once the plugins are ready.
    virtual void init() {}
    // At the end of every Init of an object that is no piece.
    virtual void setCollect_InitComplete() {}
    virtual void setCollect_Start() {}
    // The piece has been placed.
    virtual void setCollect_Complete() {}
    virtual void onTouch_Down(const Touches&) {}
    virtual void onTouch_Up(const Touches&) {}
    virtual void onTouch_UpOutside(const Touches&) {}
    // After every release, inside or outside.
    virtual void onTouch_UpUniversal(const Touches&) {}
    // The last piece is placed: the panel is about to slide out, and has done so.
    virtual void onPuzzlePlane_HideStart() {}
    virtual void onPuzzlePlane_HideComplete() {}

    Ref<Transform> _transform;
    Ref<ObjectTransformer> _objectTransformer;
    Ref<TouchObject> _touchObject;
    Ref<ObjectSize> _objectSize;
    Ref<Puzzle_SlotContainer> _slotContainer;
    Ref<Object_Jelly> _jelly;
    bool _isCollectComplete = false;
    Ref<Puzzle_ObjectPlugin_SkeletonAnim> _pluginSkeleton;

private:
    void SetUp();
    void BecomePlaced();

    template <class... Args>
    void TellPlugins(void (Puzzle_ObjectPlugin::*step)(const Args&...), const Args&... args) {
        for (Puzzle_ObjectPlugin* plugin : _plugins) {
            if (plugin) (plugin->*step)(args...);
        }
    }

    std::vector<Ref<Puzzle_ObjectPlugin>> _plugins;
    bool _isInit = false;
    int _touchFingerId = kNoFinger;
};

}  // namespace hayloft
