/*
 * Poses a drawing's rig and paints it from pictures rendered beforehand. StanceAt turns an
 * animation and a time into placed bones, while Cut fills _pictures for one skin. Measure and
 * Paint look pictures up there by skin, bone and picture, so Cut must have run for that skin
 * first. Cutting again at another scale replaces the pictures but not their place in the world,
 * since each carries its own matrix.
 */
#include "sheet/Puppet.h"

#include <glm/common.hpp>

#include "bake/drawing/RigReader.h"
#include "bake/util/BakeError.h"
#include "bake/util/Parallel.h"

namespace hayloft {
namespace {

namespace fs = std::filesystem;

// The nearest `shared` folder above the drawing, or else above the working directory.
fs::path FindShared(const fs::path& drawing) {
    for (const fs::path& start : {fs::weakly_canonical(fs::absolute(drawing)).parent_path(), fs::current_path()}) {
        // The root has no relative path, so the climb stops before it.
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
            for (const char* shared : {"shared", "content/shared"}) {
                if (fs::exists(folder / shared / "common.svg")) return folder / shared;
            }
        }
    }
    throw BakeError(drawing.string() + ": no shared/common.svg in any folder above it");
}

void Transform(cairo_t* context, const glm::mat3x2& matrix) {
    // Both store the matrix by columns: the images of the x and y axes, then the shift.
    const cairo_matrix_t converted{matrix[0].x, matrix[0].y, matrix[1].x, matrix[1].y, matrix[2].x, matrix[2].y};
    cairo_transform(context, &converted);
}

// Cairo gives up on the whole page when asked to paint through a matrix that it cannot invert.
bool IsSquashedFlat(const glm::mat3x2& matrix) {
    // The determinant, the factor by which areas grow: scales of 0.005 and 0.01 give 0.00005 and
    // count as flat.
    return std::abs(matrix[0].x * matrix[1].y - matrix[0].y * matrix[1].x) < 1e-4f;
}

}  // namespace

// The limits start out reversed, so the first point sets both corners.
void Extent::Add(glm::vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

// The rig is read from _drawing, which must therefore stay declared before _rig.
Puppet::Puppet(const fs::path& file) : _drawing(file, FindShared(file)), _rig(ReadRig(_drawing, FindShared(file))) {}

// Each call starts a new pose from rest, so the order in which times are asked for does not
// matter.
Puppet::Stance Puppet::StanceAt(const Animation* animation, float time) const {
    Pose pose;
    pose.SetToRest(_rig);
    if (animation) pose.Apply(*animation, time);
    Stance stance;
    pose.Place(_rig, stance);
    return stance;
}

void Puppet::Cut(const std::string& skin, float scale) {
    auto& bones = _pictures[skin];
    bones.assign(_rig.bones.size(), {});
    // The workers share `bones` without a lock. That holds because the outer list already has its
    // full size and each part fills the list of its own bone; two parts must not lead to one bone.
    ParallelFor(_drawing.Parts().size(), [&](size_t index) {
        const Drawing::Part& part = _drawing.Parts()[index];
        for (const std::string& name : part.pictures) {
            Image image = _drawing.Render({skin, &part, name}, scale).Trimmed(1);
            // The columns are a pixel's step right, a pixel's step down, and the trimmed corner as
            // seen from the pivot. At scale 2, a corner at (20, 10) is (10, 5) in drawing units,
            // and with the pivot at (4, 5) the shift is (6, 0).
            const glm::mat3x2 pixelsToBone(DrawingToWorld({1 / scale, 0}), DrawingToWorld({0, 1 / scale}),
                                           DrawingToWorld(glm::vec2(image.corner) / scale - part.pivot));
            bones[_rig.FindBone(part.name)].push_back({std::move(image), pixelsToBone});
        }
    });
}

// Grows the extent without resetting it, so several stances can share one. Empty pixels are passed
// over, which keeps transparent borders from widening it.
void Puppet::Measure(const std::string& skin, const Stance& stance, Extent& extent) const {
    for (const int bone : _rig.drawOrder) {
        if (stance[bone].picture == kNoPicture) continue;
        const auto& [image, pixelsToBone] = _pictures.at(skin)[bone][stance[bone].picture];
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) {
                if (image.At(x, y)) extent.Add(stance[bone].matrix * glm::vec3(pixelsToBone * glm::vec3(x, y, 1), 1));
            }
        }
    }
}

void Puppet::Paint(cairo_t* context, const std::string& skin, const Stance& stance) {
    for (const int bone : _rig.drawOrder) {
        if (stance[bone].picture == kNoPicture || IsSquashedFlat(stance[bone].matrix)) continue;
        auto& [image, pixelsToBone] = _pictures.at(skin)[bone][stance[bone].picture];
        if (image.pixels.empty()) continue;
        cairo_save(context);
        Transform(context, stance[bone].matrix);
        // Cairo applies the matrix added last to points first, so pixels go to the bone and then
        // to the world.
        Transform(context, pixelsToBone);
        cairo_set_source_surface(context, image.Surface().get(), 0, 0);
        cairo_paint_with_alpha(context, stance[bone].alpha);
        cairo_restore(context);
    }
}

}  // namespace hayloft
