/*
 * Blurs a view in a small off-screen picture. The caller runs Begin, draws the view, calls Soften,
 * binds its own framebuffer and viewport again, and then calls Show. Two textures of equal size
 * take turns as source and target, because a texture cannot be read while it is drawn into.
 */
#include "platform/render/gl/GlBlur.h"

namespace hayloft {
namespace {

// The same on every screen, so the blur is too.
constexpr float kHeight = 180;

// One triangle that covers the viewport.
constexpr const char* kVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// A Gaussian of deviation 2 over eleven pixels. Each reading between two pixels stands for both.
constexpr const char* kSoftenShader = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec4 both(float reach) { return texture(picture, uv + stride * reach) + texture(picture, uv - stride * reach); }
void main() { result = both(0.638) * 0.2773 + both(2.349) * 0.1868 + both(4.245) * 0.0359; })";

// The colours are premultiplied, so opacity scales all four channels alike.
constexpr const char* kShowShader = R"(
uniform sampler2D picture;
uniform float opacity;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv) * opacity; })";

}  // namespace

GlBlur::Target::Target(IntVec2 size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // Linear filtering is what lets one reading in the softening shader stand for two pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Readings past the edge repeat the edge pixel instead of bringing in the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

// An aspect of 1.33 gives 240 by 180, the width being rounded up from 239.4. _size is declared
// first because both targets are made from it.
GlBlur::GlBlur(float aspect)
    : _size(std::ceil(kHeight * aspect), kHeight),
      _picture(_size),
      _halfway(_size),
      _soften(kVertexShader, kSoftenShader),
      _show(kVertexShader, kShowShader) {
    // Just the small picture needs a stencil, since a view is drawn into it; the halfway one
    // receives a single full-screen triangle.
    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.x, _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

void GlBlur::CompileShaders() const {
    _soften.Compile();
    _show.Compile();
}

void GlBlur::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _picture.framebuffer);
    // Soften relies on this viewport, as its passes set none.
    glViewport(0, 0, _size.x, _size.y);
}

void GlBlur::Soften() const {
    glDisable(GL_BLEND);
    _soften.Use();
    // A Gaussian can be split into a horizontal and a vertical pass, which takes far fewer
    // readings than a square of pixels. The stride is one pixel in texture coordinates, and the
    // result ends up in _picture again.
    Pass(_picture, _halfway, Vec2(1, 0) / Vec2(_size));
    Pass(_halfway, _picture, Vec2(0, 1) / Vec2(_size));
}

void GlBlur::Show(float opacity) const {
    // At 0.25 a quarter of the blurred picture is mixed with three quarters of what is there. At 1
    // it replaces everything, so blending is not needed.
    opacity < 1 ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    _show.Use();
    glUniform1f(_show.Uniform("opacity"), opacity);
    glBindTexture(GL_TEXTURE_2D, _picture.texture);
    // No vertex data is read: the shader makes the corners (-1, -1), (3, -1) and (-1, 3) from the
    // vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBlur::Pass(const Target& from, const Target& to, Vec2 stride) const {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    // Sets the uniform of the program in use, so _soften must be current.
    glUniform2f(_soften.Uniform("stride"), stride.x, stride.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace hayloft
