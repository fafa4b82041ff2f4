#pragma once
// A picture resource as the UI model sees it: its name, resource path and pixel size. Nothing is decoded
// headless; the size is read from a PNG file's header ("<path>.png") or from a JSON descriptor at the path
// ({"width": 256, "height": 128}, optionally with a sprite "border" [left, bottom, right, top] and
// "pixelsPerUnit"). Loaded textures are kept for the runtime.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace Engine {

class Texture {
public:
    Texture(std::string path, int width, int height);

    // The texture at a resource path (without extension), or null when there is none.
    static std::shared_ptr<const Texture> Load(std::string_view path);

    const std::string& path() const { return m_path; }
    // The last path segment.
    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // A descriptor's sprite border in pixels (left, bottom, right, top); zero for PNG files.
    Vector4 border() const { return m_border; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    std::string m_path;
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    Vector4 m_border{0, 0, 0, 0};
    float m_pixelsPerUnit = 100.0f;
};

}  // namespace Engine
