#include "engine/ui/UiJson.h"

#include <cctype>

#include "engine/platform/Log.h"

namespace Engine {
namespace {

const UiJson::Json* Find(const UiJson::Json& fields, std::string_view key) {
    if (!fields.is_object()) return nullptr;
    auto it = fields.find(std::string(key));
    if (it == fields.end() || it->is_null()) return nullptr;
    return &*it;
}

void WrongShape(std::string_view key, std::string_view expected) {
    Log::Warning("UI field '" + std::string(key) + "' is not " + std::string(expected) + "; the default stays");
}

bool ReadFloats(const UiJson::Json& value, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (const auto& v : value)
        if (!v.is_number()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

std::string Loose(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '_' || c == '-' || c == ' ') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

void UiJson::Read(const Json& fields, std::string_view key, bool& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    if (v->is_boolean())
        value = v->get<bool>();
    else
        WrongShape(key, "true or false");
}

void UiJson::Read(const Json& fields, std::string_view key, int& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    if (v->is_number_integer())
        value = v->get<int>();
    else if (v->is_number())
        value = static_cast<int>(v->get<double>());
    else
        WrongShape(key, "a number");
}

void UiJson::Read(const Json& fields, std::string_view key, float& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    if (v->is_number())
        value = v->get<float>();
    else
        WrongShape(key, "a number");
}

void UiJson::Read(const Json& fields, std::string_view key, std::string& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    if (v->is_string())
        value = v->get<std::string>();
    else
        WrongShape(key, "a text");
}

void UiJson::Read(const Json& fields, std::string_view key, Vector2& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    float f[2];
    if (ReadFloats(*v, f, 2, 2))
        value = {f[0], f[1]};
    else
        WrongShape(key, "two numbers");
}

void UiJson::Read(const Json& fields, std::string_view key, Vector4& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    float f[4];
    if (ReadFloats(*v, f, 4, 4))
        value = {f[0], f[1], f[2], f[3]};
    else
        WrongShape(key, "four numbers");
}

void UiJson::Read(const Json& fields, std::string_view key, Rect& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    float f[4];
    if (ReadFloats(*v, f, 4, 4))
        value = Rect(f[0], f[1], f[2], f[3]);
    else
        WrongShape(key, "four numbers (x, y, width, height)");
}

void UiJson::Read(const Json& fields, std::string_view key, Color& value) {
    const Json* v = Find(fields, key);
    if (!v) return;
    if (v->is_string()) {
        Color parsed;
        if (Color::TryParseHtmlString(v->get<std::string>(), parsed))
            value = parsed;
        else
            WrongShape(key, "a colour");
        return;
    }
    float f[4] = {0, 0, 0, 1};
    if (ReadFloats(*v, f, 3, 4))
        value = Color(f[0], f[1], f[2], f[3]);
    else
        WrongShape(key, "a colour");
}

bool UiJson::ReadEnumIndex(const Json& fields, std::string_view key, int& index, const char* const* names, int count) {
    const Json* v = Find(fields, key);
    if (!v) return false;
    if (v->is_number_integer()) {
        int n = v->get<int>();
        if (n >= 0 && n < count) {
            index = n;
            return true;
        }
    } else if (v->is_string()) {
        std::string wanted = Loose(v->get<std::string>());
        for (int i = 0; i < count; ++i) {
            if (Loose(names[i]) == wanted) {
                index = i;
                return true;
            }
        }
    }
    WrongShape(key, "one of its listed values");
    return false;
}

}  // namespace Engine
