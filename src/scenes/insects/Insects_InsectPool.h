/*
 * Joins a critter to its pool item: the pool's init hook passes on to the critter's Init, and
 * Insect leads back to it.
 */
#pragma once

#include "common/ObjectPoolItem.h"
#include "scenes/insects/Insects_Insect.h"

namespace hayloft {

// The pool item around a critter.
class Insects_InsectPool : public ObjectPoolItem {
public:
    static void Describe(Type<Insects_InsectPool>& type);

    Insects_Insect* Insect() const { return _insect; }

protected:
    void InitPool_Virtual() override { _insect->Init(); }

private:
    Ref<Insects_Insect> _insect;
};

}  // namespace hayloft
