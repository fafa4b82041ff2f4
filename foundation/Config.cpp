#include "foundation/Config.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/DataError.h"
#include "foundation/JsonView.h"
#include "foundation/NumberText.h"

namespace Corvane {

namespace {

bool IsCommentName(const std::string& name) {
    return name.empty() || name[0] == '#' || name.starts_with("//");
}

// The JSON number that a 32-bit float writes as: its own short text, so the entry reads "0.1" rather
// than the float's exact binary value, and narrows back to the same float.
Json FloatNumber(float value) {
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    return Json(NumberText::ParseDouble(NumberText::FloatToText(value)).value_or(static_cast<double>(value)));
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

Config& Config::instance() {
    static Config* store = [] {
        auto* made = new Config();  // never destroyed: the runtime empties it instead
        Engine::RuntimeScope::Register("Config", [made] { made->Clear(); });
        return made;
    }();
    return *store;
}

void Config::Clear() {
    m_rawEntries.clear();
    m_values = ValueCaches();
    m_arrays = ArrayCaches();
    m_loaded = false;
}

// ---- reads ----------------------------------------------------------------------------------------------

const Json* Config::FindRaw(std::string_view key) const {
    if (key.empty()) return nullptr;
    auto it = m_rawEntries.find(key);
    return it == m_rawEntries.end() ? nullptr : &it->second;
}

std::string Config::GetValue(std::string_view key, const char* defaultValue) {
    return GetValue<std::string>(key, defaultValue ? defaultValue : "");
}

bool Config::ContainsKey(std::string_view key) const {
    return FindRaw(key) != nullptr;
}

bool Config::Convert(const Json& leaf, std::int32_t& out) {
    // Truncated toward zero; text is read as an invariant number, and anything that is none reads as 0.
    out = NumberText::ToInt32(JsonView(leaf).AsDouble());
    return true;
}

bool Config::Convert(const Json& leaf, float& out) {
    out = static_cast<float>(JsonView(leaf).AsDouble());
    return true;
}

bool Config::Convert(const Json& leaf, bool& out) {
    if (leaf.is_boolean()) {
        out = leaf.get<bool>();
        return true;
    }
    const std::string text = JsonView(leaf).Text();
    const std::string_view trimmed = NumberText::Trim(text);
    if (EqualsIgnoreCase(trimmed, "true")) {
        out = true;
    } else if (EqualsIgnoreCase(trimmed, "false")) {
        out = false;
    } else {
        // Any other text counts as set: a number, even 0, reads as true.
        out = !text.empty();
    }
    return true;
}

bool Config::Convert(const Json& leaf, std::string& out) {
    out = JsonView(leaf).Text();
    return true;
}

bool Config::Convert(const Json& leaf, Engine::Vector2& out) {
    try {
        out = JSONUtils::DecodeVector2(JsonView(leaf), Engine::Vector2::zero);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Config::Convert(const Json& leaf, Engine::Vector3& out) {
    try {
        out = JSONUtils::DecodeVector3(JsonView(leaf), Engine::Vector3::zero);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Config::Convert(const Json& leaf, Engine::Color& out) {
    try {
        out = JSONUtils::DecodeColor(JsonView(leaf), Engine::Color(0, 0, 0, 0));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- writes ---------------------------------------------------------------------------------------------

bool Config::Set(std::string_view key, const ConfigValue& value) {
    if (!FindRaw(key)) return false;  // remote values never create a key
    const std::string name(key);
    Json& raw = m_rawEntries.find(key)->second;

    auto setInteger = [&](auto number) -> bool {
        // Checked before anything changes: a value the store cannot hold is refused whole, and the
        // caller reports it.
        if (!std::in_range<std::int32_t>(number)) return false;
        Values<float>().erase(name);
        const auto converted = static_cast<std::int32_t>(number);
        raw = Json(converted);
        return SetValue<std::int32_t>(key, converted);
    };
    auto setFloat = [&](float number) -> bool {
        raw = FloatNumber(number);
        return SetValue<float>(key, number);
    };

    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
                return setInteger(v);
            } else if constexpr (std::is_same_v<V, float>) {
                return setFloat(v);
            } else if constexpr (std::is_same_v<V, double>) {
                return setFloat(static_cast<float>(v));
            } else if constexpr (std::is_same_v<V, bool>) {
                raw = Json(v);
                return SetValue<bool>(key, v);
            } else if constexpr (std::is_same_v<V, std::string>) {
                raw = Json(v);
                return SetValue<std::string>(key, v);
            } else if constexpr (std::is_same_v<V, Engine::Color>) {
                raw = JSONUtils::EncodeColor(v);
                return SetValue<Engine::Color>(key, v);
            } else if constexpr (std::is_same_v<V, Engine::Vector2>) {
                raw = JSONUtils::EncodeVector2(v);
                return SetValue<Engine::Vector2>(key, v);
            } else if constexpr (std::is_same_v<V, Engine::Vector3>) {
                raw = JSONUtils::EncodeVector3(v);
                return SetValue<Engine::Vector3>(key, v);
            } else if constexpr (std::is_same_v<V, std::vector<double>>) {
                std::vector<float> narrowed(v.begin(), v.end());
                return SetArray<float>(key, std::move(narrowed));
            } else if constexpr (std::is_same_v<V, std::vector<std::int32_t>> ||
                                 std::is_same_v<V, std::vector<float>> || std::is_same_v<V, std::vector<bool>> ||
                                 std::is_same_v<V, std::vector<std::string>> ||
                                 std::is_same_v<V, std::vector<Engine::Color>> ||
                                 std::is_same_v<V, std::vector<Engine::Vector2>> ||
                                 std::is_same_v<V, std::vector<Engine::Vector3>>) {
                return SetArray<typename V::value_type>(key, v);
            } else {
                return false;  // null, or a JSON node: not a kind the store takes
            }
        },
        value.storage());
}

void Config::SetRawEntry(std::string_view key, Json value) {
    Reset();
    m_rawEntries.insert_or_assign(std::string(key), std::move(value));
    OnEntryChanged.Raise(std::string(key));
}

void Config::Reset() {
    m_values = ValueCaches();
    m_arrays = ArrayCaches();
}

// ---- loading --------------------------------------------------------------------------------------------

bool Config::Load(bool append) {
    if (!append) m_rawEntries.clear();
    Reset();
    const bool base = LoadAndParse(BASE_PATH);
    const bool platform = base && LoadAndParse(PLATFORM_PATH);
    // A packaging fault must not stop the game, in any build: what was read stays, every other read gives
    // the caller's default, and the store counts as loaded. The error line names the file.
    m_loaded = true;
    if (base && platform) OnLoaded.Raise();
    return base && platform;
}

bool Config::LoadAndParse(const char* path) {
    std::string problem;
    try {
        const Json root = JSONUtils::LoadResource(path);
        if (root.is_null()) {
            problem = "there is no such file";
        } else if (!root.is_object()) {
            // Read, but it holds no entries: the load goes on as if the file were empty.
            Engine::Log::Error(std::string("[Config] The configuration file '") + path +
                               "' is not a JSON object; it adds no values");
            return true;
        } else {
            ParseSection(root, "");
            return true;
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    Engine::Log::Error(std::string("[Config] Could not load the configuration file '") + path + "': " + problem +
                       "; the game goes on with its built-in defaults");
    return false;
}

void Config::ParseSection(const Json& section, const std::string& prefix) {
    if (!section.is_object()) return;  // a root that is not an object adds nothing
    for (const auto& [name, value] : section.items()) {
        if (IsCommentName(name) || value.is_null()) continue;
        const std::string key = prefix.empty() ? name : prefix + "." + name;
        if (value.is_object()) {
            ParseSection(value, key);  // the object itself is no entry, so an empty one leaves nothing
        } else {
            m_rawEntries.insert_or_assign(key, value);
        }
    }
}

bool Config::ParseConfig(const Json& root) {
    if (root.is_null()) return false;
    ParseSection(root, "");
    return true;
}

bool Config::ParseConfigText(std::string_view text) {
    if (text.empty()) return false;
    auto parsed = JsonView::Parse(text);
    if (!parsed || parsed->is_null()) return false;
    ParseSection(*parsed, "");
    return true;
}

}  // namespace Corvane
