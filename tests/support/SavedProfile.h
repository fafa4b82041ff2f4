#pragma once
// The profile as its file holds it now: the game writes it encrypted only, so tests decode the saved file
// to see what a restart would load.
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "foundation/Json.h"
#include "profile/Profile.h"

namespace TestSupport {

// The profile saved at `path`. Empty when there is no file, it does not decrypt, or it is not JSON.
inline std::optional<Corvane::Json> ReadSavedProfileFile(const std::string& path) {
    std::string text;
    if (path.empty() || !Engine::FileSystem::ReadText(path, text)) return std::nullopt;
    auto plain = Corvane::Profile::DecryptData(text);
    if (!plain) return std::nullopt;
    Corvane::Json json = Corvane::Json::parse(*plain, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// The profile saved in the running game's data folder.
inline std::optional<Corvane::Json> ReadSavedProfile() {
    return ReadSavedProfileFile(Corvane::Profile::FilePath(true));
}

// The profile saved in a data folder, read without a game running on it.
inline std::optional<Corvane::Json> ReadSavedProfileIn(const std::string& folder) {
    return ReadSavedProfileFile(folder + Corvane::Profile::ENCRYPTED_FILE_NAME);
}

// Whether the profile's list at `section`/`member` (completed lessons, open gates...) holds `value`.
inline bool SavedListHas(const Corvane::Json& profile, const std::string& section, const std::string& member,
                         const std::string& value) {
    if (!profile.contains(section) || !profile[section].contains(member)) return false;
    for (const auto& entry : profile[section][member])
        if (entry.is_string() && entry.get<std::string>() == value) return true;
    return false;
}

}  // namespace TestSupport
