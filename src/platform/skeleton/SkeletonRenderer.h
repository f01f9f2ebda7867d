#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/skeleton/Pose.h"
#include "platform/skeleton/SkeletonData.h"

namespace hayloft {

// Shows a puppet, at rest unless a subclass poses it. It is ready as soon as it has data, on an inactive object too.
class SkeletonRenderer : public Renderer {
public:
    static void Describe(Type<SkeletonRenderer>& type);
    void Check(ContentCheck& check) const override;

    const Asset<SkeletonData>& Data() const { return _data; }
    // Starts afresh as that puppet: at rest, and in its default skin unless it has the present one.
    virtual void SetData(Asset<SkeletonData> data);

    // Empty for the default skin.
    const std::string& Skin() const { return _skin; }
    // Keeps the pose. An unknown name is an error line.
    void SetSkin(std::string_view name);

    // An animation that is still on the track poses it again in the next frame.
    void SetToSetupPose();

    // A puppet that does not stand on the ground leaves its shadow out.
    void SetShowsShadow(bool showsShadow) { _showsShadow = showsShadow; }

    // The box around the pictures that show now, in the object's own space; of no size when there are none.
    Rect LocalBounds() const;
    // From the space around a bone's pivot to the object's; none for a bone that the puppet lacks.
    std::optional<Affine> BoneToLocal(std::string_view bone) const;

    Rect Bounds() const override;
    void Draw(DrawList& list) const override;

protected:
    // Poses are worked out only when somebody looks. This asks for a call of Animate before the next look.
    void InvalidatePose() { _isPoseStale = true; }
    virtual void Animate(Pose&) const {}
    // Needs data.
    const Pose& CurrentPose() const;

private:
    template <class Visitor>
    void ForEachPicture(Visitor visit) const;
    void UpdatePose() const;

    Asset<SkeletonData> _data;
    std::string _skin;
    bool _showsShadow = true;
    mutable Pose _pose;
    mutable std::vector<PlacedBone> _placed;  // Empty until the pose is first needed.
    mutable bool _isPoseStale = false;
};

}  // namespace hayloft
