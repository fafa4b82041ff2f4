#pragma once
// A material: a shader and named properties (colours, floats, vectors, textures with offset and scale).
//
// Materials are shared by handle (std::shared_ptr). A shared material comes from the runtime's registry by name
// (Material::Find): one registered from code, or one read from the resource "Materials/<name>":
//   {"shader": "Standard", "renderQueue": 2000, "color": [1, 0, 0],
//    "colors": {"_OverlayColor": [1, 1, 1, 0]}, "floats": {"_Scale": 1}, "vectors": {"_Wind": [0, 1, 0, 0]},
//    "textures": {"_MainTex": {"texture": "Textures/Wood", "offset": [0, 0], "scale": [1, 1]}}}
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or HTML texts ("#FF8800"). A renderer's own copies of its
// shared materials are made by the renderer (Renderer::materials).
//
// HasProperty answers for the properties this material has a value for (from its file or set since): we keep
// no shader property tables. Reading a property it does not have gives a neutral value: colour (0,0,0,0),
// float 0, vector zero, texture "" (none), offset (0,0), scale (1,1).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material {
public:
    explicit Material(const Shader* shader = nullptr);
    Material(std::string name, const Shader* shader);
    // A copy with every property and the same name.
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    // ---- the registry of shared materials (per runtime)
    // The shared material of that name: registered ones first, then "Materials/<name>" (read once and kept).
    // Null, with a warning, when there is neither.
    static std::shared_ptr<Material> Find(std::string_view name);
    // Adds (or replaces) a shared material under its name.
    static void Register(std::shared_ptr<Material> material);
    // A new material from the JSON form above; `name` when the object has no "name".
    static std::shared_ptr<Material> FromJson(const nlohmann::ordered_json& json, std::string_view name);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const Shader* shader() const { return m_shader; }
    void SetShader(const Shader* shader) { m_shader = shader; }
    // The material's own draw order, or its shader's when it sets none.
    int renderQueue() const;
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    bool HasProperty(std::string_view property) const;

    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    // Textures are named resources; "" is none.
    void SetTexture(std::string_view property, std::string texture);
    std::string GetTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;

    // Shortcuts for "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

    // Takes every property of `other` (the shader and name stay).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    struct TextureSlot {
        std::string texture;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    std::string m_name;
    const Shader* m_shader = nullptr;
    int m_renderQueue = -1;  // -1: the shader's
    Table<Color> m_colors;
    Table<float> m_floats;
    Table<Vector4> m_vectors;
    Table<TextureSlot> m_textures;
};

}  // namespace Engine
