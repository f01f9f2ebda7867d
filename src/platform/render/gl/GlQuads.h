#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"

namespace hayloft {

class Graphics;

// Draws draw lists into the bound framebuffer, one call to a batch.
class GlQuads {
public:
    // Where the view lies in what is drawn into, in pixels. What may reach over its border is drawn there too.
    struct Placement {
        IntVec2 target;
        Rect view;
    };

    GlQuads();

    // `graphics` holds the textures. The viewport is the view's again afterwards.
    void Draw(const DrawList& list, Graphics& graphics, const Placement& placement);
    void CompileShaders() const;

private:
    void Apply(const DrawList::Material& material, Graphics& graphics) const;
    void ProvideIndices(std::size_t quads);
    void Upload(const DrawList::Batch& batch, const Placement& placement);

    GlProgram _textured;
    GlProgram _plain;
    GlProgram _mask;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    std::size_t _indexedQuads = 0;
    std::vector<DrawList::Vertex> _overBorder;
};

}  // namespace hayloft
