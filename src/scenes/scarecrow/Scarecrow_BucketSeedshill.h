#pragma once

#include "platform/scene/Component.h"

namespace hayloft {

// The heap in the bucket, which rises a step with every seed.
class Scarecrow_BucketSeedshill : public Component {
public:
    static void Describe(Type<Scarecrow_BucketSeedshill>& type);

    // A rise has ended.
    Action OnBucketSeedshill_AddComplete;

    // Takes its present height as the empty one.
    void Init();
    void Add();
    void Reset();
    // From 0 for empty to 1 for full, at once. A rise that is under way ends, or it would lift an emptied hill again.
    void SetHeight(float t);
    bool IsFull() const { return _countCur >= _countMax; }

private:
    float Height() const;
    void OnAdd_Update(float t);
    void OnAdd_Complete() { OnBucketSeedshill_AddComplete(); }

    Ref<Transform> _transform;
    int _countCur = 0;
    int _countMax = 5;
    float _minLocalY = 0;
    float _maxLocalY = 0.1f;
};

}  // namespace hayloft
