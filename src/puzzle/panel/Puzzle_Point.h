#pragma once

#include "puzzle/ExactPlugin.h"
#include "puzzle/panel/Puzzle_PointPlugin.h"

namespace hayloft {

// A place in the picture where a piece belongs. Once it has received one it answers to nothing more.
class Puzzle_Point : public Component {
public:
    static void Describe(Type<Puzzle_Point>& type);

    void Init();
    // A piece that fits here was picked up.
    void Show();
    void Hide();
    // The piece arrives within `time` seconds.
    void Collect(float time);

    bool IsCollect() const { return _isCollect; }
    Transform& RootTransform() const { return *_transform; }
    // Receives the piece; its position is the target.
    Transform& ObjectContainer() const { return *_objectContainer; }
    // None without a size plugin.
    ObjectSize* GetObjectSize() const { return _pluginSize ? _pluginSize->GetObjectSize() : nullptr; }

    template <class T>
    T* GetPlugin() const {
        return LastExactPlugin<T>(_plugins);
    }

private:
    Ref<Transform> _transform;
    Ref<Transform> _objectContainer;
    std::vector<Ref<Puzzle_PointPlugin>> _plugins;
    bool _isInit = false;
    bool _isCollect = false;
    Ref<Puzzle_PointPlugin_Size> _pluginSize;
};

}  // namespace hayloft
