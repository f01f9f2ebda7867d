#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/GlProgram.h"

namespace hayloft {

// Blurs cheaply: the view is drawn small, softened there, and stretched over the screen.
class GlBlur {
public:
    static constexpr int kSofteningPasses = 2;

    explicit GlBlur(float aspect);

    IntVec2 Size() const { return _size; }
    // Makes the small picture the one that is drawn into.
    void Begin() const;
    void Soften() const;
    // Over the viewport of the bound framebuffer.
    void Show(float opacity) const;
    void CompileShaders() const;

private:
    struct Target {
        explicit Target(IntVec2 size);

        GLuint framebuffer = 0;
        GLuint texture = 0;
    };

    void Pass(const Target& from, const Target& to, Vec2 stride) const;

    IntVec2 _size;
    Target _picture;
    Target _halfway;
    GlProgram _soften;
    GlProgram _show;
};

}  // namespace hayloft
