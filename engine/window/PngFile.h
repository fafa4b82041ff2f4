#pragma once
// PNG pictures in and out: resource pictures decoded to RGBA for the GPU, and screenshots written to disk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, top row first

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y counted from the top.
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

class PngFile {
public:
    // Decodes PNG bytes (any colour type and depth) to 8-bit RGBA; false (with a warning) when unreadable.
    static bool Decode(std::string_view bytes, RgbaImage& out, std::string_view nameForLog);
    static bool Read(const std::string& path, RgbaImage& out);
    // Writes the image as an 8-bit RGBA PNG; false (with a warning) when the file cannot be written.
    static bool Write(const std::string& path, const RgbaImage& image);
};

}  // namespace Engine
