/*
 * Makes sprites from textures and keeps those loaded by path in a map, so that repeated loads
 * share one object until the registered function clears the map; a path without a texture is not
 * remembered and is tried again on the next call.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/platform/RuntimeScope.h"

namespace Engine {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded;
    Cache() {
        RuntimeScope::Register("Sprite cache", [this] { loaded.clear(); });
    }
};

Cache& cache() {
    // Never deleted, because the function registered in the constructor keeps a pointer to it.
    static Cache* c = new Cache();
    return *c;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, Vector4 border)
    : m_texture(std::move(texture)), m_border(border) {}

std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& loaded = cache().loaded;
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    std::shared_ptr<const Texture> texture = Texture::Load(path);
    if (!texture) return nullptr;
    auto sprite = std::make_shared<const Sprite>(texture, texture->border());
    loaded.emplace(std::string(path), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, int width, int height, Vector4 border) {
    return std::make_shared<const Sprite>(std::make_shared<const Texture>(std::move(name), width, height), border);
}

}  // namespace Engine
