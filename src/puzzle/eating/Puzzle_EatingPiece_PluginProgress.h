#pragma once

#include "puzzle/eating/Puzzle_EatingPiece_Plugin.h"

namespace hayloft {

// An amount from 0 to 1, such as the milk in a bucket, shown by raising and scaling a transform between two markers.
// It keeps its amount when the piece is re-initialised, and needs an object of its own, whose tweens it stops.
class Puzzle_EatingPiece_PluginProgress : public Puzzle_EatingPiece_Plugin {
public:
    static void Describe(Type<Puzzle_EatingPiece_PluginProgress>& type);

    void Set(float by, float time);
    void SetIncrease() override { Set(_increaseBy, _increaseTime); }
    void SetDecrease() override { Set(-_decreaseBy, _decreaseTime); }
    void CheckComplete() { _isComplete = _progressTo == 0; }

    // The amount that it heads for, and the amount shown.
    float ProgressTo() const { return _progressTo; }
    float Progress() const { return _progress; }

private:
    void init() override;
    void OnSet_Upate(float t);

    Ref<Transform> _transform;
    Ref<Transform> _pointMax;
    Ref<Transform> _pointMin;
    float _increaseBy = 0.2f;
    float _increaseTime = 0.2f;
    float _decreaseBy = 0.2f;
    float _decreaseTime = 0.2f;
    float _initProgress = 0;
    float _progressTo = 0;
    float _progress = 0;
};

}  // namespace hayloft
