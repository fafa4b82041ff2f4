#pragma once
// A shader, known by its name. Nothing is compiled headless: the name is what the game tests (particle
// materials carry "/Particles/" in theirs) and swaps (the outline look of a hinted item).
//
// Shaders live for the whole process, one object per name, so a pointer from Find stays valid and two finds of
// one name give the same object. A name the engine does not ship is still found: the first Find makes a shader
// of that name and notes it in the debug log.
#include <string>
#include <string_view>

namespace Engine {

class Shader {
public:
    // The shader of that name; null only for an empty name.
    static const Shader* Find(std::string_view name);
    // Marks a name as shipped (Find of it then logs nothing). The engine's own names are known from the start.
    static void Register(std::string_view name, int renderQueue = 2000);

    const std::string& name() const { return m_name; }
    // The draw order of materials that do not set their own (2000 opaque, 3000 transparent, 4000 overlay).
    int renderQueue() const { return m_renderQueue; }

    Shader(std::string name, int renderQueue) : m_name(std::move(name)), m_renderQueue(renderQueue) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

private:
    std::string m_name;
    int m_renderQueue;
};

}  // namespace Engine
