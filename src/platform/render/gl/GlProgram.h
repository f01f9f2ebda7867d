#pragma once

#include <GLES3/gl3.h>

namespace hayloft {

// A linked pair of shaders, which lasts as long as its context. The sources go without their version line.
class GlProgram {
public:
    // Throws when the driver refuses them.
    GlProgram(const char* vertexSource, const char* fragmentSource);

    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    void Attach(GLenum kind, const char* source) const;

    GLuint _program = glCreateProgram();
};

}  // namespace hayloft
