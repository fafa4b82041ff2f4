#include "profile/Profile.h"

#include <cassert>
#include <exception>
#include <memory>
#include <utility>

#include "engine/platform/Aes128.h"
#include "engine/platform/Application.h"
#include "engine/platform/Base64.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Bytes.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"

namespace Corvane {

// ---- the process-wide profile ----------------------------------------------------------------------------

struct ProfileOwner {
    void operator()(Profile* profile) const { delete profile; }
};

namespace {

struct Slot {
    std::unique_ptr<Profile, ProfileOwner> profile;
    bool loaded = false;
    bool registered = false;
};

Slot& slot() {
    static Slot* s = new Slot();  // never destroyed: the runtime's reset may run during exit
    return *s;
}

}  // namespace

Profile& Profile::instance() {
    Slot& s = slot();
    if (!s.profile) {
        // The sections' defaults come from the configuration; a profile made before it has loaded would
        // hold the wrong starting coins, stage and emotes for good.
        assert(Config::instance().loaded() && "the profile was touched before the configuration had loaded");
        if (!s.registered) {
            s.registered = true;
            Engine::RuntimeScope::Register("Profile", [] {
                Slot& owner = slot();
                owner.profile.reset();
                owner.loaded = false;
            });
        }
        s.profile.reset(new Profile());
    }
    return *s.profile;
}

bool Profile::exists() {
    return slot().profile != nullptr;
}

bool Profile::loaded() {
    return slot().loaded;
}

Profile::Profile()
    : m_entries{&m_meta,           &m_player,        &m_boosters,       &m_avatars,      &m_emotes,
                &m_trophyProgress, &m_settings,      &m_support,        &m_segmentation, &m_versionUpdate,
                &m_rating,         &m_advertisement, &m_purchases,      &m_remoteLevels, &m_tutorials,
                &m_progressGates,  &m_cloudSave,     &m_freeBoosterBox, &m_bonusFtue,    &m_dailyTasks} {}

Profile::~Profile() = default;

ProfileEntry* Profile::Find(std::string_view key) const {
    for (ProfileEntry* entry : m_entries) {
        if (entry->key() == key) return entry;
    }
    return nullptr;
}

// ---- file ----------------------------------------------------------------------------------------------------

std::string Profile::FilePath(bool encrypted) {
    const std::string& folder = Engine::Application::dataFolder();
    if (folder.empty()) return "";
    return folder + (encrypted ? ENCRYPTED_FILE_NAME : UNENCRYPTED_FILE_NAME);
}

bool Profile::Load(bool encrypted) {
    const std::string path = FilePath(encrypted);
    m_savesRefused = false;
    if (encrypted && !HasUsableKey()) {
        // Reading with a broken key would find the player's file unreadable and replace it: leave it alone.
        Engine::Log::Error("Profile: the profile key is not 16 bytes; the profile is neither read nor written");
        OnPreLoad.Raise();
        OnPostLoad.Raise(false);
        Reset();
        m_isNew = true;
        slot().loaded = true;
        return false;
    }
    m_isNew = false;
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    Engine::Bytes bytes;
    Engine::FileSystem::ReadError readError;
    bool read = false;
    if (!path.empty()) {
        // Saves of older builds shared this one temporary name; under the folder's lock it is nobody's.
        if (Engine::FileSystem::Exists(path + ".tmp")) Engine::FileSystem::Remove(path + ".tmp");
        read = Engine::FileSystem::ReadAll(path, bytes, &readError);
        if (!read && readError.kind == Engine::FileSystem::ReadError::Kind::MISSING) {
            // A first start: write the default profile, then read it back like any other.
            m_isNew = true;
            Save(encrypted);
            read = Engine::FileSystem::ReadAll(path, bytes, &readError);
        }
    }
    if (!path.empty() && !read && readError.kind != Engine::FileSystem::ReadError::Kind::MISSING) {
        // A file that cannot be opened or read may be whole and the player's: it stays exactly as it is,
        // and nothing is written over it until a later start can read it.
        Engine::Log::Error("Could not load profile: " + readError.Describe(fileName) +
                           "; playing on a new profile that is not saved this session");
        OnPreLoad.Raise();
        OnPostLoad.Raise(false);
        Reset();
        m_isNew = true;
        m_savesRefused = true;
        slot().loaded = true;
        return false;
    }

    std::string error;
    bool applied = false;
    try {
        OnPreLoad.Raise();
        Json document;
        if (path.empty()) {
            error = "there is no data folder";
        } else if (!read) {
            error = readError.Describe(fileName);  // a first save that did not make the file
        } else {
            applied = DecodeDocument(std::string(Engine::AsText(bytes)), encrypted, document, error) &&
                      Deserialize(document, &error);
        }
        // Whatever the load had to drop or could not read (a section that started over, a member no
        // section knows, a value of the wrong type, a newer file version) is gone with the next save; a
        // copy of the file as it was keeps it. Without that copy nothing is saved over the file.
        if (applied && m_dropped > 0 && !KeepDamagedFile(path, &bytes)) {
            Engine::Log::Error(
                "Profile: could not keep a copy of the profile before parts of it would be lost; "
                "it is not saved this session");
            m_savesRefused = true;
        }
        if (applied) OnPostLoad.Raise(true);
    } catch (const std::exception& e) {
        applied = false;
        error = e.what();
    }
    if (!applied) {
        Engine::Log::Warning("Could not load profile: " + error);
        OnPostLoad.Raise(false);
        Reset();
        m_isNew = true;
        // The file was read whole and did not decode: it may still be the player's real profile (a wrong
        // key, a half-restored backup), so it goes aside, never under the default.
        if (read && !KeepDamagedFile(path, nullptr)) {
            Engine::Log::Error("Profile: the unreadable profile could not be moved aside, so it is not replaced");
            m_savesRefused = true;
        } else {
            Save(encrypted);
        }
    }
    slot().loaded = true;
    return applied;
}

bool Profile::DecodeDocument(std::string text, bool encrypted, Json& document, std::string& error) const {
    if (encrypted) {
        std::optional<std::string> plain = DecryptData(text);
        if (!plain) {
            error = "the file is not a profile encrypted with this build's key";
            return false;
        }
        text = std::move(*plain);
    }
    std::string parseError;
    std::optional<Json> parsed = JsonView::Parse(text, &parseError);
    if (!parsed) {
        error = "the profile is not JSON (" + parseError + ")";
        return false;
    }
    if (!parsed->is_object()) {
        error = "the profile is not a JSON object";
        return false;
    }
    document = std::move(*parsed);
    return true;
}

bool Profile::Save(bool encrypted) {
    if (m_savingSuspended) return false;
    if (m_savesRefused) {
        // The load said so in its error line; one line per save would only bury it.
        OnPostSave.Raise(false);
        return false;
    }
    if (encrypted && !HasUsableKey()) {
        Engine::Log::Error("Profile: the profile key is not 16 bytes; the profile is not saved");
        OnPostSave.Raise(false);
        return false;
    }
    const std::string path = FilePath(encrypted);
    std::string error;
    try {
        OnPreSave.Raise();
        if (path.empty()) {
            error = "there is no data folder";
        } else {
            const Json document = Serialize(Engine::DateTime::MinValue);
            // Text that is not UTF-8 (a nickname from a broken source) is written with replacement
            // characters rather than failing the whole save.
            std::string text = document.dump(4, ' ', false, Json::error_handler_t::replace);
            if (encrypted) {
                std::optional<std::string> cipher = EncryptData(text);
                if (cipher) {
                    text = std::move(*cipher);
                } else {
                    error = "the profile could not be encrypted";
                }
            }
            if (error.empty() && !Engine::FileSystem::WriteAtomic(path, text)) {
                error = "the file could not be written";
            }
        }
        if (error.empty()) {
            OnPostSave.Raise(true);
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Engine::Log::Warning("Could not save profile: " + error);
    OnPostSave.Raise(false);
    return false;
}

void Profile::Reset() {
    for (ProfileEntry* entry : m_entries) entry->Reset();
}

bool Profile::KeepDamagedFile(const std::string& path, const Engine::Bytes* content) {
    auto copy = [&path](int n) { return path + ".bad" + std::to_string(n); };
    std::string target = copy(1);
    if (Engine::FileSystem::Exists(target)) {
        // The later copies shift up by one, so "bad2" is always the newest and the oldest falls off the end.
        for (int n = KEPT_DAMAGED_FILES - 1; n >= 2; --n) {
            if (Engine::FileSystem::Exists(copy(n))) Engine::FileSystem::Rename(copy(n), copy(n + 1));
        }
        target = copy(2);
    }
    if (!content) return Engine::FileSystem::Rename(path, target);
    return Engine::FileSystem::WriteAtomic(target, *content);
}

// ---- document ------------------------------------------------------------------------------------------------

Json Profile::Serialize(const Engine::DateTime& timestamp) {
    Json document = Json::object();
    document["version"] = FORMAT_VERSION;
    for (ProfileEntry* entry : m_entries) {
        try {
            document[std::string(entry->key())] = entry->Save(timestamp);
        } catch (const std::exception& e) {
            Engine::Log::Warning("Profile: the section \"" + std::string(entry->key()) +
                                 "\" could not be written and is left out: " + e.what());
        }
    }
    return document;
}

bool Profile::Deserialize(const Json& document, std::string* error) {
    if (document.is_null()) return true;
    if (!document.is_object()) {
        if (error) *error = "the profile is not a JSON object";
        return false;
    }
    const JsonView root(document);
    const int version = root["version"].AsInt();
    m_dropped = 0;
    if (version > FORMAT_VERSION) {
        // A newer build wrote it: what this build does not know would be lost with its next save.
        Engine::Log::Warning("Profile: the file is of version " + std::to_string(version) +
                             ", newer than this build's " + std::to_string(FORMAT_VERSION));
        ++m_dropped;
    }
    for (const auto& [name, value] : document.items()) {
        if (name != "version" && !Find(name)) {
            Engine::Log::Warning("Profile: ignored the member \"" + name + "\", which names no section");
            ++m_dropped;
        }
    }
    for (ProfileEntry* entry : m_entries) {
        const JsonView member = root[entry->key()];
        if (!member) {
            entry->Reset();
            continue;
        }
        std::string problem;
        if (!member.IsObject()) {
            problem = "it is not an object";
        } else {
            const std::uint64_t unreadableBefore = JsonView::unreadableValues();
            try {
                entry->Load(member, version);
            } catch (const std::exception& e) {
                problem = e.what();
            }
            if (problem.empty() && JsonView::unreadableValues() != unreadableBefore) {
                Engine::Log::Warning("Profile: the section \"" + std::string(entry->key()) +
                                     "\" held values it could not read, which read as their defaults");
                ++m_dropped;
            }
        }
        if (!problem.empty()) {
            // Whatever the failed load changed is discarded with the rest of the section.
            Engine::Log::Warning("Profile: the section \"" + std::string(entry->key()) +
                                 "\" could not be read and starts over: " + problem);
            entry->Reset();
            ++m_dropped;
        }
    }
    return true;
}

void ProfileEntry::Skipped(const std::string& message) {
    Engine::Log::Warning(message);
    JsonView::NoteUnreadable();
}

// ---- cipher --------------------------------------------------------------------------------------------------

namespace {

// The key's bytes; empty for a key of the wrong length. Kept out of every message.
Engine::Bytes Key() {
    const std::string key = Engine::BuildSettings::Get(Profile::KEY_SETTING);
    if (key.size() != Profile::KEY_SIZE) return {};
    return Engine::Bytes(key.begin(), key.end());
}

std::string_view TrimAsciiSpace(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool Profile::HasUsableKey() {
    return Engine::BuildSettings::Get(KEY_SETTING).size() == KEY_SIZE;
}

std::optional<std::string> Profile::EncryptData(std::string_view text) {
    const Engine::Bytes key = Key();
    if (key.empty()) return std::nullopt;
    Engine::Bytes cipher;
    if (!Engine::Aes128::Encrypt(key, Engine::AsBytes(text), cipher)) return std::nullopt;
    return Engine::Base64::Encode(cipher);
}

std::optional<std::string> Profile::DecryptData(std::string_view text) {
    const Engine::Bytes key = Key();
    if (key.empty()) return std::nullopt;
    Engine::Bytes cipher;
    // A line end added by an editor or a copy is no damage.
    if (!Engine::Base64::Decode(TrimAsciiSpace(text), cipher)) return std::nullopt;
    Engine::Bytes plain;
    if (!Engine::Aes128::Decrypt(key, cipher, plain)) return std::nullopt;
    // The bytes stay as they are: the JSON reader refuses text that is not UTF-8, so a damaged block
    // shows as a damaged file instead of being patched over with replacement characters.
    return std::string(Engine::AsText(plain));
}

}  // namespace Corvane
