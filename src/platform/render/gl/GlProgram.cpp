/*
 * Builds a shader program from two sources on first use and keeps its name in a mutable member, so
 * that const callers can trigger the work; a failed link leaves that member at 0.
 */
#include "platform/render/gl/GlProgram.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace hayloft {

void GlProgram::Compile() const {
    if (_program) return;
    _program = glCreateProgram();
    Attach(GL_VERTEX_SHADER, _vertexSource);
    Attach(GL_FRAGMENT_SHADER, _fragmentSource);
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char reason[256] = "";
    glGetProgramInfoLog(_program, sizeof reason, nullptr, reason);
    // Back to 0, so that the next Compile tries anew instead of taking the refused program for a
    // finished one.
    glDeleteProgram(std::exchange(_program, 0));
    throw std::runtime_error(std::string("The graphics driver refuses a shader: ") + reason);
}

void GlProgram::Attach(GLenum kind, const char* source) const {
    const char* const pieces[] = {"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(_program, shader);
    glDeleteShader(shader);
}

}  // namespace hayloft
