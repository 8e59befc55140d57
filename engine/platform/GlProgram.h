#pragma once
// A linked GLSL program with its uniform locations looked up once per name.
#include <string>
#include <unordered_map>

#include "engine/platform/GlApi.h"

namespace engine::platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's log in `why`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* why);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name);
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::platform
