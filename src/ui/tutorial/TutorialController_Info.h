#pragma once

#include "ui/tutorial/TutorialFinger_MoveMain.h"

namespace hayloft {

// Describes one hint: which points it concerns, and what the finger does there. Only active points count.
class TutorialController_Info : public Component {
public:
    static void Describe(Type<TutorialController_Info>& type);

    // Without a name of its own it takes its object's.
    const std::string& InfoName();

    virtual bool CheckFingerParams() const { return true; }
    // Programs one of the finger's movers, or says that it cannot.
    virtual bool SetFingerParams(TutorialFinger&) const { return true; }
    virtual const HintPoints* GetInitList() const { return nullptr; }

    // The point when it is active, else none.
    static Transform* GetPoint(Transform* point);
    // A random one of those that qualify, or none.
    static Transform* GetPointRnd(const HintPoints& points, bool onlyCameraView = false, Vec2 camBorder = Vec2(0));
    // Whether the game camera shows the point at least `camBorder` away from the edges, give or take a little.
    static bool CheckCameraView(const Transform& point, Vec2 camBorder);

protected:
    static HintPoints ActivePoints(HintPoints points);

private:
    std::string _infoName;
};

// A drag from a random one of some points to a random one of others.
class TutorialController_InfoDrag : public TutorialController_Info {
public:
    static void Describe(Type<TutorialController_InfoDrag>& type);

    bool CheckFingerParams() const override;
    bool SetFingerParams(TutorialFinger& finger) const override;

    HintPoints& PointsFrom() { return _pointsFrom; }
    HintPoints& PointsTo() { return _pointsTo; }

private:
    HintPoints _pointsFrom;
    HintPoints _pointsTo;
};

// A drag along a path.
class TutorialController_InfoMove : public TutorialController_Info {
public:
    static void Describe(Type<TutorialController_InfoMove>& type);

    bool CheckFingerParams() const override;
    bool SetFingerParams(TutorialFinger& finger) const override;

private:
    HintPoints _pointsPath;
};

// Circles around a random one of some points, starting at that point's own angle.
class TutorialController_InfoRotation : public TutorialController_Info {
public:
    static void Describe(Type<TutorialController_InfoRotation>& type);

    bool SetFingerParams(TutorialFinger& finger) const override;

private:
    HintPoints _points;
    float _radius = 0;
    float _animTime = 2;
    float _turnCount = 0;
};

// A tap on a random one of some points.
class TutorialController_InfoTouch : public TutorialController_Info {
public:
    static void Describe(Type<TutorialController_InfoTouch>& type);

    bool SetFingerParams(TutorialFinger& finger) const override;

private:
    HintPoints _points;
};

}  // namespace hayloft
