// Configuration text as a resource file would hold it, flattened into the store and read back under
// every key as every kind and array kind the store takes, then overridden the way remote values are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Utf8.h"
#include "foundation/Config.h"
#include "fuzz/FuzzSupport.h"

using Corvane::Config;

namespace {

Config& Setup() {
    static std::unique_ptr<Engine::Runtime> runtime = [] {
        // Two empty resources, so that each input starts from an empty store at little cost.
        FuzzSupport::WriteScratch("JSON/Config/BaseConfig.json", "{}");
        FuzzSupport::WriteScratch("JSON/Config/AndroidConfig.json", "{}");
        return FuzzSupport::MakeRuntime(FuzzSupport::ScratchFolder());
    }();
    return Config::instance();
}

template <class T>
void ReadAs(Config& config, const std::string& key) {
    (void)config.GetValue<T>(key, T{});
    (void)config.ContainsKey<T>(key);
    (void)config.GetArray<T>(key);
    (void)config.ContainsArray<T>(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Config& config = Setup();
    config.Load(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!config.ParseConfigText(Engine::Utf8::Sanitize(text))) return 0;

    std::vector<std::string> keys;
    for (const auto& [key, value] : config.rawEntries()) keys.push_back(key);
    for (const std::string& key : keys) {
        FuzzSupport::Check(config.ContainsKey(key), "a flattened key is a raw entry");
        ReadAs<std::int32_t>(config, key);
        ReadAs<float>(config, key);
        ReadAs<bool>(config, key);
        ReadAs<std::string>(config, key);
        ReadAs<Engine::Vector2>(config, key);
        ReadAs<Engine::Vector3>(config, key);
        ReadAs<Engine::Color>(config, key);
        (void)config.GetValue(key, "");
        // Remote overrides of every kind over an existing key.
        (void)config.Set(key, Corvane::ConfigValue(std::int64_t{7}));
        FuzzSupport::Check(config.GetValue<std::int32_t>(key, -1) == 7, "an integer override reads back");
        (void)config.Set(key, Corvane::ConfigValue(std::string("text")));
        (void)config.Set(key, Corvane::ConfigValue(true));
    }
    return 0;
}
