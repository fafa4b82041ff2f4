#include "debug/Cheats.h"

#include <openssl/crypto.h>

#include <vector>

#include "engine/platform/BuildSettings.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TextCase.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Base32.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/NumberText.h"
#include "foundation/PlayerId.h"

namespace Corvane {

namespace {

class CheatsLock final : public DebugLockProvider {
public:
    bool debugLockOpen() const override { return Cheats::unlocked(); }
    bool submitUnlockCode(const std::string& code) override { return Cheats::SubmitUnlockCode(code); }
};

CheatsLock& Lock() {
    static CheatsLock lock;
    return lock;
}

std::string Salt() {
    return Engine::BuildSettings::Get(Cheats::SALT_SETTING);
}

// The normalised id the code belongs to: `userID`, or the current player's for an empty one.
std::string NormalizedId(std::string_view userID) {
    return Cheats::Normalize(userID.empty() ? std::string_view(AnalyticsManager::userID()) : userID);
}

bool IsSharedId(const std::string& normalizedId) {
    return normalizedId == Cheats::Normalize(PlayerId::FALLBACK);
}

// The compact code of a normalised id; empty without a salt.
std::string CompactCode(const std::string& normalizedId) {
    const std::string salt = Salt();
    if (salt.empty()) return {};
    const std::string salted = normalizedId + salt;
    const Engine::Md5::Digest digest = Engine::Md5::Compute(Engine::AsBytes(salted));
    const std::string encoded = Base32::FromBytes(std::vector<std::uint8_t>(digest.begin(), digest.end()), false);
    return encoded.substr(0, Cheats::CODE_LENGTH);
}

// Equal texts, without letting the time taken tell how much of a guess was right.
bool SameCode(const std::string& a, const std::string& b) {
    if (a.size() != b.size() || a.empty()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// The current player's code when that player may open the lock at all; empty otherwise.
std::string CurrentCode() {
    const std::string id = NormalizedId({});
    if (IsSharedId(id)) return {};
    return CompactCode(id);
}

void Store(bool open) {
    const std::string code = open ? CurrentCode() : std::string();
    if (open && code.empty()) return;
    const bool wasOpen = Cheats::unlocked();
    if (open)
        Engine::Preferences::SetString(Cheats::PREFS_KEY, code);
    else
        Engine::Preferences::DeleteKey(Cheats::PREFS_KEY);
    Engine::Preferences::Save();
    if (wasOpen != open) DebugLockProvider::OnLockChanged.Raise(open);
}

}  // namespace

std::string Cheats::Normalize(std::string_view text) {
    const std::string_view trimmed = NumberText::Trim(text);
    std::string kept;
    kept.reserve(trimmed.size());
    for (char c : trimmed)
        if (c != '-' && c != ' ') kept.push_back(c);
    return Engine::TextCase::ToLowerInvariant(kept);
}

bool Cheats::unlocked() {
    const std::string expected = CurrentCode();
    if (expected.empty()) return false;
    return SameCode(Engine::Preferences::GetString(PREFS_KEY, ""), expected);
}

void Cheats::SetUnlocked(bool value) {
    Store(value);
}

std::string Cheats::GetUnlockCode(std::string_view userID, bool prettyPrint) {
    const std::string code = CompactCode(NormalizedId(userID));
    if (!prettyPrint || code.size() != CODE_LENGTH) return code;
    return code.substr(0, 4) + "-" + code.substr(4, 4) + "-" + code.substr(8, 4);
}

bool Cheats::SubmitUnlockCode(std::string_view code, std::string_view userID) {
    const std::string id = NormalizedId(userID);
    if (IsSharedId(id) || CurrentCode().empty()) return false;
    if (!SameCode(Normalize(code), CompactCode(id))) return false;
    // The code matched: the current player's lock turns over, whichever id the code was made for.
    Store(!unlocked());
    return true;
}

void Cheats::Install() {
    // A provider installed before the game's components (a test's own lock) is left in place.
    if (!DebugLockProvider::Current()) DebugLockProvider::SetCurrent(&Lock());
}

}  // namespace Corvane
