#pragma once
// The profile as its file holds it now: the game writes it encrypted only, so tests decode the saved file
// to see what a restart would load.
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "foundation/Json.h"
#include "profile/Profile.h"

namespace TestSupport {

// Empty when there is no file, it does not decrypt, or it is not JSON.
inline std::optional<Corvane::Json> ReadSavedProfile() {
    std::string text;
    if (!Engine::FileSystem::ReadText(Corvane::Profile::FilePath(true), text)) return std::nullopt;
    auto plain = Corvane::Profile::DecryptData(text);
    if (!plain) return std::nullopt;
    Corvane::Json json = Corvane::Json::parse(*plain, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

}  // namespace TestSupport
