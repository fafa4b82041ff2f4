#pragma once
// A linked GLSL 3.30 program with its uniform locations looked up once.
#include <epoxy/gl.h>

#include <string>

namespace Engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false (with the driver's message in the log) on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    GLuint id() const { return m_program; }
    GLint Uniform(const char* name) const;
    void Use() const { glUseProgram(m_program); }

private:
    GLuint m_program = 0;
    std::string m_name;
};

}  // namespace Engine
