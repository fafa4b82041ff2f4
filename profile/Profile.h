#pragma once
// The player's profile: the one persistent record of the player, twenty sections kept in one file in the
// data folder. Every part of the game changes a section in memory and then calls Save; nothing is saved
// periodically, on pause or at exit.
//
// Sections: constants and events · the process-wide profile · file · document · cipher · sections
//
// The file "profile.dat" is one line of Base64 text of the AES-128 (ECB, PKCS7) encryption of the UTF-8
// JSON document indented by 4 spaces: {"version": 1, then one member per section in registration order}.
// "profile.json" is the same document in plain text. Saves are atomic (a temporary file of this process's
// own, synced, renamed over the old one). A file that was read whole but does not decode is moved aside
// before the default profile replaces it: the first ever to "profile.dat.bad1", which is kept for good (most
// likely the player's real profile), later ones to "bad2" .. "bad5", the newest as "bad2". A file that
// loads but loses something on the way (a section that had to start over, a member no section knows, a
// value of the wrong type, an entry that names nothing, a newer "version") is copied aside the same way. A
// file that cannot be opened or read at all (no permission, an I/O error, a directory in its place) is no
// damage: it is neither moved nor replaced, and the session plays on a default profile that is not saved.
//
// The key is the build setting "profileKey" (16 bytes). It is never logged and never part of the
// configuration. A key of any other length is a broken build: the encrypted file is then neither read
// nor written, and the game plays on the default profile in memory.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Bytes.h"
#include "engine/time/DateTime.h"
#include "foundation/Json.h"
#include "profile/ProfileAdvertisement.h"
#include "profile/ProfileAvatars.h"
#include "profile/ProfileBonusFtue.h"
#include "profile/ProfileBoosters.h"
#include "profile/ProfileCloudSave.h"
#include "profile/ProfileDailyTasks.h"
#include "profile/ProfileEmotes.h"
#include "profile/ProfileEntry.h"
#include "profile/ProfileFreeBoosterBox.h"
#include "profile/ProfileMeta.h"
#include "profile/ProfilePlayer.h"
#include "profile/ProfileProgressGates.h"
#include "profile/ProfilePurchases.h"
#include "profile/ProfileRating.h"
#include "profile/ProfileRemoteLevels.h"
#include "profile/ProfileSegmentation.h"
#include "profile/ProfileSettings.h"
#include "profile/ProfileSupport.h"
#include "profile/ProfileTrophyProgress.h"
#include "profile/ProfileTutorials.h"
#include "profile/ProfileVersionUpdate.h"

namespace Corvane {

class Profile {
public:
    // ---- constants and events
    static constexpr int FORMAT_VERSION = 1;
    static constexpr const char* ENCRYPTED_FILE_NAME = "/profile.dat";
    static constexpr const char* UNENCRYPTED_FILE_NAME = "/profile.json";
    // The build setting that holds the file's key.
    static constexpr const char* KEY_SETTING = "profileKey";
    static constexpr std::size_t KEY_SIZE = 16;
    // Unreadable files are kept as "<file>.bad1" (the first one, for good) and "<file>.bad2" .. ".bad5".
    static constexpr int KEPT_DAMAGED_FILES = 5;

    // Raised synchronously: before a save builds the document; after it (true when the file was written);
    // before a load reads the file; after it (true when the stored document was applied).
    static inline Engine::Event<> OnPreSave;
    static inline Engine::Event<bool> OnPostSave;
    static inline Engine::Event<> OnPreLoad;
    static inline Engine::Event<bool> OnPostLoad;

    // ---- the process-wide profile
    // Made on first use, with every section reset. The sections read their defaults from the configuration,
    // so nothing may touch the profile before the configuration has loaded (checked in debug builds). It
    // belongs to the running runtime: a new runtime starts without one.
    static Profile& instance();
    // Whether the profile has been made, without making it.
    static bool exists();
    // Whether Load has run in this runtime. Readers that run before the boot loads the profile ask this
    // instead of making the profile early.
    static bool loaded();

    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // ---- file
    // Reads the file of that form into the sections. No file: the current (default) profile is written in
    // the same form first and read back. A file that cannot be opened or read: the error "Could not load
    // profile: ...", OnPostLoad(false), every section reset, and no save this session. A file read whole
    // that does not decode: warning "Could not load profile: ...", OnPostLoad(false), every section reset,
    // the damaged file moved aside, the default written. A successful load never saves. Returns whether
    // the stored document was applied.
    bool Load(bool encrypted = true);
    // Writes the whole profile atomically. A failure logs "Could not save profile: ..." and leaves both the
    // profile in memory and the previous file as they were. Returns whether the file was written; false
    // without a line in a session whose load refused saves (see Load).
    bool Save(bool encrypted = true);
    // Every section back to its defaults, in registration order. Does not save.
    void Reset();
    // The file of that form in the data folder; "" when there is no data folder.
    static std::string FilePath(bool encrypted = true);
    // True when the last Load found no readable profile and started from the default one.
    bool isNew() const { return m_isNew; }
    // True when this session writes nothing (see Load).
    bool savesRefused() const { return m_savesRefused; }
    // While suspended (an AI-against-AI batch plays on a scratch copy of the profile) Save writes nothing,
    // raises nothing and returns false, so the player's file stays exactly as it was.
    void SetSavingSuspended(bool suspended) { m_savingSuspended = suspended; }
    bool savingSuspended() const { return m_savingSuspended; }

    // ---- document
    // {"version": 1, each section under its key}. A section whose Save fails is left out. Save passes the
    // minimum date, so the meta section stamps the current time; the cloud backup does the same.
    Json Serialize(const Engine::DateTime& timestamp);
    // Applies a parsed document: each section loads its member, or is reset when the member is missing, not
    // an object or cannot be read (the others keep what they loaded). Members that name no section are
    // ignored. JSON null changes nothing; any other root that is not an object changes nothing and returns
    // false (with the reason in `error`).
    bool Deserialize(const Json& document, std::string* error = nullptr);

    // ---- cipher
    // The file's two cipher steps with the build's key: text -> Base64 of AES-128-ECB/PKCS7 and back.
    // None when the key is not 16 bytes, or (decrypting) for text that is not Base64, a wrong key or a
    // broken padding.
    static std::optional<std::string> EncryptData(std::string_view text);
    static std::optional<std::string> DecryptData(std::string_view text);
    // Whether the key setting has exactly 16 bytes.
    static bool HasUsableKey();

    // ---- sections, each named by its key
    ProfileMeta& meta() { return m_meta; }
    ProfilePlayer& player() { return m_player; }
    ProfileBoosters& boosters() { return m_boosters; }
    ProfileAvatars& avatars() { return m_avatars; }
    ProfileEmotes& emotes() { return m_emotes; }
    ProfileTrophyProgress& trophyProgress() { return m_trophyProgress; }
    ProfileSettings& settings() { return m_settings; }
    ProfileSupport& support() { return m_support; }
    ProfileSegmentation& segmentation() { return m_segmentation; }
    ProfileVersionUpdate& versionUpdate() { return m_versionUpdate; }
    ProfileRating& rating() { return m_rating; }
    ProfileAdvertisement& advertisement() { return m_advertisement; }
    ProfilePurchases& purchases() { return m_purchases; }
    ProfileRemoteLevels& remoteLevels() { return m_remoteLevels; }
    ProfileTutorials& tutorials() { return m_tutorials; }
    ProfileProgressGates& progressGates() { return m_progressGates; }
    ProfileCloudSave& cloudSave() { return m_cloudSave; }
    ProfileFreeBoosterBox& freeBoosterBox() { return m_freeBoosterBox; }
    ProfileBonusFtue& bonusFtue() { return m_bonusFtue; }
    ProfileDailyTasks& dailyTasks() { return m_dailyTasks; }

    // Every section in registration order (the order of the file, of Reset and of loading).
    const std::vector<ProfileEntry*>& entries() const { return m_entries; }
    ProfileEntry* Find(std::string_view key) const;

private:
    Profile();
    ~Profile();
    friend struct ProfileOwner;

    // The file's text (still encrypted when `encrypted`) as a document object.
    bool DecodeDocument(std::string text, bool encrypted, Json& document, std::string& error) const;
    // Moves the file at `path` out of the way (no `content`), or writes `content`, the file as it was read,
    // beside it; never over "bad1". False when that failed.
    static bool KeepDamagedFile(const std::string& path, const Engine::Bytes* content);

    // Registration order: the members are made in this order, and m_entries lists them so.
    ProfileMeta m_meta;
    ProfilePlayer m_player;
    ProfileBoosters m_boosters;
    ProfileAvatars m_avatars;
    ProfileEmotes m_emotes;
    ProfileTrophyProgress m_trophyProgress;
    ProfileSettings m_settings;
    ProfileSupport m_support;
    ProfileSegmentation m_segmentation;
    ProfileVersionUpdate m_versionUpdate;
    ProfileRating m_rating;
    ProfileAdvertisement m_advertisement;
    ProfilePurchases m_purchases;
    ProfileRemoteLevels m_remoteLevels;
    ProfileTutorials m_tutorials;
    ProfileProgressGates m_progressGates;
    ProfileCloudSave m_cloudSave;
    ProfileFreeBoosterBox m_freeBoosterBox;
    ProfileBonusFtue m_bonusFtue;
    ProfileDailyTasks m_dailyTasks;

    std::vector<ProfileEntry*> m_entries;
    bool m_isNew = false;
    // Set when this session must not write the file: it could not be read, or what a save would drop could
    // not be copied aside first.
    bool m_savesRefused = false;
    bool m_savingSuspended = false;
    // What the last Deserialize had to drop: sections reset for unreadable content, unknown members.
    int m_dropped = 0;
};

}  // namespace Corvane
