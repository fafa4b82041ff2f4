#pragma once
// The shipped resources: files under the resources folder, looked up by path without extension
// ("JSON/Config/BaseConfig" finds "JSON/Config/BaseConfig.json").
//
// Paths come from data (configuration, catalogues, remote values), so they resolve only inside the
// resources folder: an empty path, an absolute path, a ".." segment, a backslash or a NUL character is
// refused with a warning. The folder is the build's resources folder; the environment variable
// TESSAVALE_RESOURCES overrides it and tests can set another.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ResourceFiles {
public:
    static std::string folder();
    static void SetFolder(const std::string& folder);
    // Back to the default folder (environment, then the build's).
    static void Reset();

    // Tries `path` + ".json", + ".txt", + ".png" (pictures), then `path` itself; returns the file's full path.
    static std::optional<std::string> Find(std::string_view path);
    static bool Exists(std::string_view path) { return Find(path).has_value(); }
    // The whole file as text (its bytes; the caller decides how to decode them).
    static std::optional<std::string> LoadText(std::string_view path);

    // True for a relative path that stays inside the folder (no warning; Find warns).
    static bool IsSafe(std::string_view path);
};

}  // namespace Engine
