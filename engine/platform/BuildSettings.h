#pragma once
// Build settings: service hosts, switches and secrets (the profile key, the debug salt, tokens).
//
// They come from one flat JSON object of string values, settings/build-settings.json (the environment
// variable TESSAVALE_SETTINGS names another file), read on first use. Each setting can be overridden by the
// environment variable TESSAVALE_<NAME IN UPPER CASE> ("profileKey" -> TESSAVALE_PROFILEKEY), so a release
// build gets its real keys without them ever being committed. Tests override single values with Set.
//
// Secrets are never logged, never put into the configuration and never shown: nothing here logs a value,
// only names. A setting is a secret when its name ends in "Key", "Salt", "Token", "Secret" or "Password"
// (any case), so a key added later is covered without anyone remembering to list it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class BuildSettings {
public:
    // Test override, then environment, then file; "" when the setting exists nowhere.
    static std::string Get(const std::string& name);
    // True for the text "true" (any case).
    static bool GetBool(const std::string& name);
    static bool Has(const std::string& name);
    static bool IsSecret(std::string_view name);
    // The names in the file plus those overridden by Set, in file order.
    static std::vector<std::string> Names();
    // "TESSAVALE_" + the name in upper case, other characters than letters and digits as "_".
    static std::string EnvironmentName(std::string_view name);

    // For tests: an override that wins over the environment and the file, until Unset or Reset.
    static void Set(const std::string& name, const std::string& value);
    static void Unset(const std::string& name);
    static std::optional<std::string> Override(const std::string& name);
    // Reads another file from now on (tests); an empty path goes back to the default one.
    static void UseFile(const std::string& path);
    // The file that is (or will be) read.
    static std::string filePath();
    // Drops every override and reads the file again on next use.
    static void Reset();
};

}  // namespace Engine
