#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"

namespace hayloft {

class Graphics;

// Draws draw lists into the bound framebuffer, one call to a batch.
class GlQuads {
public:
    GlQuads();

    // `graphics` holds the textures.
    void Draw(const DrawList& list, Graphics& graphics);
    void CompileShaders() const;

private:
    void Apply(const DrawList::Material& material, Graphics& graphics) const;
    void ProvideIndices(std::size_t quads);

    GlProgram _textured;
    GlProgram _plain;
    GlProgram _mask;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    std::size_t _indexedQuads = 0;
};

}  // namespace hayloft
