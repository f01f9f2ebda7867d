/*
 * Turns the batches of a draw list into indexed OpenGL draws, in list order. For each batch Draw
 * picks the viewport, Apply sets program, texture, blending and stencil, ProvideIndices makes sure
 * of enough indices, and Upload replaces the vertices. One vertex array serves them all and gets
 * its layout in the constructor, so a context must be current before a GlQuads is made. Masks and
 * the batches they confine share the stencil buffer, which makes the order of batches matter.
 */
#include "platform/render/gl/GlQuads.h"

#include "platform/render/Texture.h"

namespace hayloft {
namespace {

using Stencil = DrawList::Stencil;
using Vertex = DrawList::Vertex;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position, 0, 1);
})";

// One mipmap is read, not two. The bias picks the larger of the two nearest, which keeps outlines crisp.
constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv, -0.4) * color; })";

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// Blended, a clear result leaves the picture as it is and marks the stencil alone.
constexpr const char* kMaskShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    if (texture(picture, uv).a < 0.5) discard;
    result = vec4(0);
})";

constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Bytes are normalized, so a color byte of 255 reaches the shader as 1.0. The attribute also
// remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be bound first.
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Switch(GLenum capability, bool isOn) {
    isOn ? glEnable(capability) : glDisable(capability);
}

void SetViewport(const Rect& area) {
    glViewport(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
               static_cast<GLsizei>(area.height));
}

}  // namespace

GlQuads::GlQuads()
    : _textured(kVertexShader, kTexturedShader),
      _plain(kVertexShader, kPlainShader),
      _mask(kVertexShader, kMaskShader) {
    GLuint indexBuffer = 0;
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array records this binding, but not the one of GL_ARRAY_BUFFER. Upload writes to
    // whatever is bound there, so _vertexBuffer has to be the bound one whenever Draw runs.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void GlQuads::CompileShaders() const {
    for (const GlProgram* program : {&_textured, &_plain, &_mask}) program->Compile();
}

void GlQuads::Draw(const DrawList& list, Graphics& graphics, const Placement& placement) {
    const auto usesStencil = [](const DrawList::Batch& batch) { return batch.material.stencil != Stencil::Ignore; };
    // Marks left by an earlier list would otherwise let through or hold back this list's batches.
    // Lists without stencil work skip the clear.
    if (std::ranges::any_of(list.Batches(), usesStencil)) glClear(GL_STENCIL_BUFFER_BIT);

    glBindVertexArray(_vertexArray);
    // Relies on the caller having set the view's viewport: a first batch within the view does not
    // set it.
    bool isOverBorder = false;
    for (const DrawList::Batch& batch : list.Batches()) {
        // The view's viewport clips what is drawn to it; the whole target's lets the rest reach over the border.
        if (batch.material.isOverBorder != isOverBorder) {
            isOverBorder = batch.material.isOverBorder;
            SetViewport(isOverBorder ? Rect::Between(Vec2(0), placement.target) : placement.view);
        }
        const std::size_t quads = batch.quadBounds.size();
        Apply(batch.material, graphics);
        ProvideIndices(quads);
        Upload(batch, placement);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * std::size(kQuadIndices)), GL_UNSIGNED_INT, nullptr);
    }
    if (isOverBorder) SetViewport(placement.view);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
}

void GlQuads::Upload(const DrawList::Batch& batch, const Placement& placement) {
    const std::vector<Vertex>* vertices = &batch.vertices;
    if (batch.material.isOverBorder) {
        // From across the view to across the whole target, so that each vertex stays on the same pixel.
        const Vec2 target = placement.target;
        // With a view 800 wide starting at pixel 200 of a target 1000 wide, scale is 0.8 and
        // offset is 2 * 600 / 1000 - 1 = 0.2. The view's left edge, -1, becomes -0.6, which is
        // pixel 200 again.
        const Vec2 scale = placement.view.Size() / target;
        const Vec2 offset = (2.0f * placement.view.Center()) / target - 1.0f;
        _overBorder = batch.vertices;
        for (Vertex& vertex : _overBorder) vertex.position = vertex.position * scale + offset;
        vertices = &_overBorder;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices->size() * sizeof(Vertex)), vertices->data(),
                 GL_STREAM_DRAW);
}

void GlQuads::Apply(const DrawList::Material& material, Graphics& graphics) const {
    const bool isMask = material.stencil == Stencil::Write;
    (isMask ? _mask : material.texture ? _textured : _plain).Use();
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->HandleOn(graphics) : 0);
    Switch(GL_BLEND, material.isBlended || isMask);
    Switch(GL_STENCIL_TEST, material.stencil != Stencil::Ignore);
    // A mask passes everywhere and writes 1 where its fragments survive the discard. Inside then
    // draws only where that 1 stands, and the remaining choice only where it does not.
    glStencilFunc(isMask ? GL_ALWAYS : material.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);
}

void GlQuads::ProvideIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    // Doubling keeps growth rare: 10 quads build indices for 20, and 15 afterwards need nothing
    // new. Quad 1 gets 4, 5, 6, 4, 6, 7. The buffer is reached through the vertex array, so that
    // must be bound.
    _indexedQuads = 2 * quads;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : kQuadIndices) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace hayloft
