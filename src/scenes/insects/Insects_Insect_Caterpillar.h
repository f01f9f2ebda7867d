#pragma once

#include "scenes/insects/Insects_Eater.h"

namespace hayloft {

class LineRenderer;

// A pest that comes down to its meal on a thread, from which it can be picked at any moment.
class Insects_Insect_Caterpillar : public Insects_Eater {
public:
    Insects_Insect_Caterpillar();
    static void Describe(Type<Insects_Insect_Caterpillar>& type);

    // Crawls off the way that it faces.
    void Move();

protected:
    void Play_Virtual() override;
    void Leave() override { Move(); }
    void onTouch_Down(const Touches& touches) override;

private:
    void OnShow_Update(float t);
    void OnShow_Complete();

    // Where the thread holds it.
    Ref<Transform> _lineTransform;
    Ref<LineRenderer> _lineRenderer;
    // The top and the bottom of its descent.
    Vec3 _posStart{0};
    Vec3 _posShow{0};
};

}  // namespace hayloft
