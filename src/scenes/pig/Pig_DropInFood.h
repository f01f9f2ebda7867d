#pragma once

#include "puzzle/Puzzle_Object.h"

namespace hayloft {

class Puzzle_ObjectPlugin_Food;

// Food that drops back to its place from above, a little while after it has fallen out of view.
class Pig_DropInFood : public Puzzle_Object {
public:
    static void Describe(Type<Pig_DropInFood>& type);

    void SetBack();

protected:
    void init() override;
    // The world y that it drops from.
    virtual float DropHeight() const = 0;

    Ref<Puzzle_ObjectPlugin_Food> _pluginFood;

private:
    void OnFall_Start();
    void OnFall_Complete();

    // Shows the picture, and is off during the wait.
    Ref<SceneObject> _containerGO;
};

// Drops out of the oak's crown. Only a fall brings it back, so its food plugin must let the last scrap fall too.
class Pig_AcornLeaf : public Pig_DropInFood {
protected:
    float DropHeight() const override;
};

// Drops from above the view, also after it has been eaten up.
class Pig_DogBone : public Pig_DropInFood {
protected:
    void init() override;
    float DropHeight() const override;
};

}  // namespace hayloft
