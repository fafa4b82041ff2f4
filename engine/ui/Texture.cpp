#include "engine/ui/Texture.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> loaded;
    Cache() {
        RuntimeScope::Register("Texture cache", [this] { loaded.clear(); });
    }
};

Cache& cache() {
    static Cache* c = new Cache();
    return *c;
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint32_t(std::uint8_t(bytes[at + 3]));
}

// Width and height from the IHDR chunk that every PNG file starts with.
bool ReadPngSize(const std::string& bytes, int& width, int& height) {
    static const char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, SIGNATURE, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) return false;
    std::uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > 65536 || h > 65536) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Texture> FromDescriptor(std::string_view path, const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto w = json.find("width"), h = json.find("height");
    if (w == json.end() || h == json.end() || !w->is_number_integer() || !h->is_number_integer()) return nullptr;
    int width = w->get<int>(), height = h->get<int>();
    if (width <= 0 || height <= 0) return nullptr;
    auto texture = std::make_shared<Texture>(std::string(path), width, height);
    return texture;
}

}  // namespace

Texture::Texture(std::string path, int width, int height) : m_path(std::move(path)), m_width(width), m_height(height) {
    std::size_t slash = m_path.rfind('/');
    m_name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
}

std::shared_ptr<const Texture> Texture::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto& loaded = cache().loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    if (!ResourceFiles::IsSafe(path)) {
        Log::Warning("texture path '" + std::string(path) + "' is refused");
        return nullptr;
    }
    std::shared_ptr<const Texture> result;
    if (auto bytes = ResourceFiles::LoadText(std::string(path) + ".png")) {
        int width = 0, height = 0;
        if (ReadPngSize(*bytes, width, height))
            result = std::make_shared<Texture>(std::string(path), width, height);
        else
            Log::Warning("texture '" + std::string(path) + "' is not a readable PNG file");
    } else if (auto text = ResourceFiles::LoadText(path)) {
        auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (auto texture = FromDescriptor(path, *text)) {
            if (json.contains("border") && json["border"].is_array() && json["border"].size() == 4) {
                const auto& b = json["border"];
                bool numbers = b[0].is_number() && b[1].is_number() && b[2].is_number() && b[3].is_number();
                if (numbers)
                    texture->m_border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
            }
            if (json.contains("pixelsPerUnit") && json["pixelsPerUnit"].is_number() &&
                json["pixelsPerUnit"].get<float>() > 0)
                texture->m_pixelsPerUnit = json["pixelsPerUnit"].get<float>();
            result = texture;
        }
    }
    // Missing or unreadable textures are remembered too, so a bad path is looked up once.
    loaded.emplace(std::string(path), result);
    return result;
}

}  // namespace Engine
