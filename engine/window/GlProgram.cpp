/*
 * Builds an OpenGL program from a vertex and a fragment source, and owns it until destruction.
 * Build must succeed before the program is used; the GL context must be current for Build, Uniform
 * and the destructor.
 */
#include "engine/window/GlProgram.h"

#include <vector>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // With an empty log the buffer still holds one zero, so it reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, length, nullptr, text.data());
        Log::Error("shader '" + name + "' (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   ") did not compile: " + text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    m_name = name;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, m_name);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, m_name);
    // Both stages are compiled before this check, so one run logs the errors of both.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(m_program, sizeof(text), nullptr, text);
        Log::Error("shader '" + m_name + "' did not link: " + text);
        glDeleteProgram(m_program);
        m_program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name that isn't an active uniform; glUniform calls silently ignore that
    // location.
    return glGetUniformLocation(m_program, name);
}

}  // namespace Engine
