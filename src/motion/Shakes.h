#pragma once

#include "motion/Shake_Main.h"

namespace hayloft {

// Bobs or hops: swings the local position, by default up and down.
class Shake_Position : public Shake_Main {
public:
    static void Describe(Type<Shake_Position>& type);

protected:
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void Init_Virtual() override;

private:
    void OnPosition_Update(float value);

    Vec3 _koeffValue{0, 1, 0};
};

// Sways, or with the linear curve spins. Only the weight's z counts.
class Shake_Rotation : public Shake_Main {
public:
    static void Describe(Type<Shake_Rotation>& type);

protected:
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void Init_Virtual() override;

private:
    void OnRotation_Update(float value);

    Vec3 _koeffValue{0, 0, 1};
};

// Swings the local scale; by default it grows narrower as it grows taller.
class Shake_Scale : public Shake_Main {
public:
    static void Describe(Type<Shake_Scale>& type);

protected:
    void SetKoeffValue(Vec3 koeffValue) override { _koeffValue = koeffValue; }
    void Init_Virtual() override;

private:
    void OnScale_Update(float value);

    Vec3 _koeffValue{-1, 1, 0};
};

}  // namespace hayloft
