/*
 * Stores a material's colours, floats, vectors and texture slots in maps keyed by property name,
 * and loads materials from JSON. Find asks the render system first and otherwise reads a file,
 * builds the material with FromJson and registers it, so later lookups can share one object.
 * Getters return a fixed fallback for a property that was not set, and HasProperty tells the two
 * cases apart. The setters create what is missing.
 */
#include "engine/render/Material.h"

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace Engine {
namespace {

// Returns a copy of the stored value or the fallback. The key stays a string_view, so the map type
// must accept one in find without conversion to std::string.
template <class Map, class T>
T Lookup(const Map& map, std::string_view key, T fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// The shader may be null; renderQueue() allows for that.
Material::Material(const Shader* shader) : m_shader(shader) {}

Material::Material(std::string name, const Shader* shader) : m_name(std::move(name)), m_shader(shader) {}

std::shared_ptr<Material> Material::Find(std::string_view name) {
    RenderSystem* system = RenderSystem::Current();
    if (system) {
        // The registry is asked before the empty-name test, so an empty name can still match a
        // registered material but does not lead to a file read.
        if (auto found = system->FindMaterial(name)) return found;
    }
    if (name.empty()) return nullptr;
    std::optional<std::string> text = Resources::LoadText("Materials/" + std::string(name));
    if (!text) {
        Log::Warning("material '" + std::string(name) + "' is neither registered nor in \"Materials/\"");
        return nullptr;
    }
    // With exceptions turned off, malformed text yields a discarded value. That is not an object,
    // so broken JSON and a wrong top-level type both end in the warning below.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("material file \"Materials/" + std::string(name) + "\" is not a JSON object");
        return nullptr;
    }
    std::shared_ptr<Material> material = FromJson(json, name);
    // Overrides a "name" inside the file: a file looked up as "Wood" that calls itself "Oak" ends
    // up as "Wood". This must come before registration.
    material->SetName(std::string(name));  // found by this name from now on
    // Without a render system the material is still returned, but each further call reads the file
    // again and gives a separate object.
    if (system) system->RegisterMaterial(material);
    return material;
}

// A null material is ignored without a log. The pointer is moved in the branch that registers it;
// the other branch still needs it for the name in the warning.
void Material::Register(std::shared_ptr<Material> material) {
    if (!material) return;
    if (RenderSystem* system = RenderSystem::Current())
        system->RegisterMaterial(std::move(material));
    else
        Log::Warning("no render system runs; material '" + material->name() + "' is not registered");
}

// Builds a material that is complete even when parts of the JSON are wrong: a bad section or entry
// is logged and skipped, and the rest still loads. `name` serves as the name when the JSON has
// none of its own.
std::shared_ptr<Material> Material::FromJson(const nlohmann::ordered_json& json, std::string_view name) {
    std::string ownName(name);
    // The name is read first with a temporary reader, so that the reader below labels its warnings
    // with the final name.
    Fields(json, "material '" + ownName + "'").Read("name", ownName);
    const Fields read(json, "material '" + ownName + "'");
    std::string shaderName = "Standard";
    read.Read("shader", shaderName);
    auto material = std::make_shared<Material>(ownName, Shader::Find(shaderName));
    read.Read("renderQueue", material->m_renderQueue);
    Color c;
    // Applied before the "colors" section, so an entry there wins when both set the same property.
    if (read.Read("color", c)) material->SetColor(c);
    // Gives null both for a missing section, which is normal and silent, and for one of the wrong
    // type, which is logged. The pointer refers into `json`.
    auto section = [&](const char* key) -> const nlohmann::ordered_json* {
        auto it = json.find(key);
        if (it == json.end()) return nullptr;
        if (!it->is_object()) {
            Log::Warning("material '" + ownName + "': \"" + key + "\" is not an object");
            return nullptr;
        }
        return &*it;
    };
    auto bad = [&](const std::string& property) {
        Log::Warning("material '" + ownName + "': property '" + property + "' has a value of the wrong form");
    };
    if (auto* colors = section("colors"))
        for (auto& [key, value] : colors->items()) {
            if (Fields::ToColor(value, c))
                material->SetColor(key, c);
            else
                bad(key);
        }
    if (auto* floats = section("floats"))
        for (auto& [key, value] : floats->items()) {
            if (value.is_number())
                material->SetFloat(key, value.get<float>());
            else
                bad(key);
        }
    if (auto* vectors = section("vectors"))
        for (auto& [key, value] : vectors->items()) {
            float f[4];
            if (Fields::ToFloats(value, f, 4))
                material->SetVector(key, {f[0], f[1], f[2], f[3]});
            else
                bad(key);
        }
    if (auto* textures = section("textures"))
        for (auto& [key, value] : textures->items()) {
            // The short form, a plain string, sets the texture name and leaves offset and scale at
            // the slot's defaults.
            if (value.is_string()) {
                material->SetTexture(key, value.get<std::string>());
                continue;
            }
            if (!value.is_object()) {
                bad(key);
                continue;
            }
            // The slot is created before its fields are read, so even an empty object makes
            // HasProperty true for this key.
            TextureSlot& slot = material->m_textures[key];
            const Fields texture = read.Nested(value);
            texture.Read("texture", slot.texture);
            texture.Read("offset", slot.offset);
            texture.Read("scale", slot.scale);
        }
    return material;
}

// A negative own value means "not set" and defers to the shader, then to 2000 when there is no
// shader. An own value of 0 is a real setting and is returned.
int Material::renderQueue() const {
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->renderQueue() : 2000;
}

// Looks at values set on this material, not at what the shader declares. The four maps are
// independent, so one name may be a colour and a float at once.
bool Material::HasProperty(std::string_view property) const {
    return m_colors.count(property) || m_floats.count(property) || m_vectors.count(property) ||
           m_textures.count(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    m_colors.insert_or_assign(std::string(property), value);
}
Color Material::GetColor(std::string_view property) const {
    // An unset colour reads as black with zero alpha, the same as a colour stored with those
    // values.
    return Lookup(m_colors, property, Color(0, 0, 0, 0));
}
void Material::SetFloat(std::string_view property, float value) {
    m_floats.insert_or_assign(std::string(property), value);
}
float Material::GetFloat(std::string_view property) const {
    return Lookup(m_floats, property, 0.0f);
}
void Material::SetVector(std::string_view property, const Vector4& value) {
    m_vectors.insert_or_assign(std::string(property), value);
}
Vector4 Material::GetVector(std::string_view property) const {
    return Lookup(m_vectors, property, Vector4::zero);
}

// Changes the name inside an existing slot instead of replacing the slot, so an offset or scale
// set earlier survives. The three texture setters can therefore be called in any order.
void Material::SetTexture(std::string_view property, std::string texture) {
    auto it = m_textures.find(property);
    if (it == m_textures.end()) it = m_textures.emplace(std::string(property), TextureSlot{}).first;
    it->second.texture = std::move(texture);
}
std::string Material::GetTexture(std::string_view property) const {
    auto it = m_textures.find(property);
    return it == m_textures.end() ? std::string() : it->second.texture;
}
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
    auto it = m_textures.find(property);
    // Setting an offset for an unknown property creates its slot, and HasProperty then answers
    // true although no texture was named.
    if (it == m_textures.end()) it = m_textures.emplace(std::string(property), TextureSlot{}).first;
    it->second.offset = offset;
}
Vector2 Material::GetTextureOffset(std::string_view property) const {
    auto it = m_textures.find(property);
    return it == m_textures.end() ? Vector2{0, 0} : it->second.offset;
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
    auto it = m_textures.find(property);
    if (it == m_textures.end()) it = m_textures.emplace(std::string(property), TextureSlot{}).first;
    it->second.scale = scale;
}
Vector2 Material::GetTextureScale(std::string_view property) const {
    auto it = m_textures.find(property);
    // The fallback scale is 1, not 0, so an unset property means an unscaled texture.
    return it == m_textures.end() ? Vector2{1, 1} : it->second.scale;
}

// Replaces the maps instead of merging them: properties that `other` lacks are gone afterwards.
// Name and shader stay, so a copied negative render queue resolves against this material's own
// shader.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_renderQueue = other.m_renderQueue;
    m_colors = other.m_colors;
    m_floats = other.m_floats;
    m_vectors = other.m_vectors;
    m_textures = other.m_textures;
}

}  // namespace Engine
