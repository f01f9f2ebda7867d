/*
 * Keeps a puppet's pose and places its bones only when drawing, bounds or a bone lookup needs
 * them. Those paths go through UpdatePose, and ForEachPicture gives Draw and LocalBounds the same
 * choice of visible pictures.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/reflect/Type.h"
#include "platform/render/DrawList.h"

namespace hayloft {
namespace {

Affine ToAffine(const PlacedBone& bone) {
    return {bone.matrix[0], bone.matrix[1], bone.matrix[2]};
}

}  // namespace

void SkeletonRenderer::Describe(Type<SkeletonRenderer>& type) {
    type.Base<Renderer>();
    type.Field("skeleton", &SkeletonRenderer::_data);
    type.Field("skin", &SkeletonRenderer::_skin);
    type.Field("showsShadow", &SkeletonRenderer::_showsShadow);
}

void SkeletonRenderer::Check(ContentCheck& check) const {
    check.Require(!_data || _data->HasSkin(_skin), "skin", fmt::format("unknown skin \"{}\"", _skin));
}

void SkeletonRenderer::SetData(Asset<SkeletonData> data) {
    _data = std::move(data);
    if (_data && !_data->HasSkin(_skin)) _skin.clear();
    // The placed bones are indexed by the old rig, so they must go along with it.
    SetToSetupPose();
}

void SkeletonRenderer::SetSkin(std::string_view name) {
    if (_data && _data->HasSkin(name)) {
        _skin = name;
    } else {
        Log::Error("{}: unknown skin \"{}\"", Object().Path(), name);
    }
}

void SkeletonRenderer::SetToSetupPose() {
    // An empty list makes the next look start from rest, and clearing the flag keeps Animate from
    // posing over that.
    _placed.clear();
    _isPoseStale = false;
}

const Pose& SkeletonRenderer::CurrentPose() const {
    UpdatePose();
    return _pose;
}

void SkeletonRenderer::UpdatePose() const {
    if (!_placed.empty() && !_isPoseStale) return;
    if (_placed.empty()) _pose.SetToRest(_data->GetRig());
    // Animate gets the pose as it was last left, or at rest after a reset. One that does nothing
    // therefore keeps the pose.
    if (std::exchange(_isPoseStale, false)) Animate(_pose);
    _pose.Place(_data->GetRig(), _placed);
}

template <class Visitor>
void SkeletonRenderer::ForEachPicture(Visitor visit) const {
    if (!_data) return;
    UpdatePose();
    // Picture indexes with this directly, so _skin has to be empty or a skin of this puppet, as
    // SetData and SetSkin leave it.
    const int skin = _data->FindSkin(_skin);
    // No bone has the index -1, so nothing is left out when the shadow shows or the rig has none.
    const int leftOut = _showsShadow ? -1 : _data->GetRig().FindBone(kShadowPart);
    for (const int bone : _data->GetRig().drawOrder) {
        const PlacedBone& placed = _placed[bone];
        if (placed.picture == kNoPicture || bone == leftOut) continue;
        const Sprite& sprite = _data->Picture(skin, bone, placed.picture);
        // A part can be missing from a skin.
        if (sprite.rect.width > 0) visit(sprite, placed);
    }
}

Rect SkeletonRenderer::LocalBounds() const {
    std::optional<Rect> bounds;
    ForEachPicture([&](const Sprite& sprite, const PlacedBone& bone) {
        const Rect box = ToAffine(bone).Bounds(sprite.rect);
        bounds = bounds ? bounds->Joined(box) : box;
    });
    return bounds.value_or(Rect{});
}

std::optional<Affine> SkeletonRenderer::BoneToLocal(std::string_view bone) const {
    const int index = _data ? _data->GetRig().FindBone(bone) : -1;
    if (index < 0) return std::nullopt;
    UpdatePose();
    return ToAffine(_placed[index]);
}

Rect SkeletonRenderer::Bounds() const {
    // This is a box around the transformed local box, so on a turned object it can be larger than
    // the pictures need.
    return GetTransform().ToWorld().Bounds(LocalBounds());
}

void SkeletonRenderer::Draw(DrawList& list) const {
    const Affine& toWorld = GetTransform().ToWorld();
    ForEachPicture([&](const Sprite& sprite, const PlacedBone& bone) {
        // A bone is placed in the object first and then in the world. The alphas multiply: half on
        // both gives 0.25.
        list.Add(sprite, toWorld * ToAffine(bone), GetColor().WithAlpha(Alpha() * bone.alpha));
    });
}

}  // namespace hayloft
