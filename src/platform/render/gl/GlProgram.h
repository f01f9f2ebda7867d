#pragma once

#include <GLES3/gl3.h>

namespace hayloft {

// A linked pair of shaders, which lasts as long as its context. The sources go without their version line. It is
// compiled when it is first used, so that the first picture waits only for the shaders that it draws with.
class GlProgram {
public:
    // The sources must outlive the program.
    GlProgram(const char* vertexSource, const char* fragmentSource)
        : _vertexSource(vertexSource), _fragmentSource(fragmentSource) {}

    // Throws when the driver refuses the shaders.
    void Compile() const;
    void Use() const {
        Compile();
        glUseProgram(_program);
    }
    // Of the program in use.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    void Attach(GLenum kind, const char* source) const;

    const char* _vertexSource;
    const char* _fragmentSource;
    mutable GLuint _program = 0;
};

}  // namespace hayloft
