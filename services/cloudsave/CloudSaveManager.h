#pragma once
// A copy of the whole player profile in the cloud key-value store of the player's game account, so that a
// reinstall gets the progress back. It signs in when it starts (not in a first Android session), reads the
// cloud copy's level, restores a copy with a higher level into a young profile, writes the profile after
// every match start, match end and purchase once it knows the cloud level, and deletes the copy when the
// account is deleted.
//
// The copy is the profile document as compact UTF-8 JSON under "saved_data". Only a sound copy is
// restored: version 1, every section an object, at most MAX_COPY_BYTES; purchase records of this device
// that the copy lacks are kept. A synchronise that never answers fails its operation after SYNC_TIMEOUT
// seconds; its late answer is ignored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class CloudSaveManager final : public ManagerBase {
public:
    enum class LoginStatus { NOT_DEFINED = 0, SUCCEEDED = 1, FAILED = 2 };

    static constexpr const char* CLOUD_DATA_KEY = "saved_data";
    static constexpr double LOGIN_FIX_DELAY = 1.5;
    static constexpr double SYNC_TIMEOUT = 10.0;
    static constexpr std::size_t MAX_COPY_BYTES = 1024 * 1024;

    // The first that woke; a later one leaves it alone.
    static inline Engine::InstanceSlot<CloudSaveManager> instance;
    static inline Engine::Event<> OnLogin;
    static inline Engine::Event<> OnLoginFailed;
    static inline Engine::Event<> OnDataLoaded;
    static inline Engine::Event<> OnDataLoadedFailed;
    static inline Engine::Event<> OnSaved;
    static inline Engine::Event<> OnSaveFailed;
    static inline Engine::Event<> OnDataDeleted;
    static inline Engine::Event<> OnDataDeletedFailed;

    // A cloud copy has been written into the profile in this run.
    bool dataRestored = false;

    bool isEnabled() const;
    bool isAuthenticated() const;
    bool connectedSuccessfully() const { return m_loginStatus == LoginStatus::SUCCEEDED; }
    // Not in a first Android session.
    bool canInitialize() const;
    bool canSaveToCloud() const;
    bool canRestoreToProfile() const;
    // Whether a sign-in button would make sense: enabled, the service there, no usable account yet.
    bool canSignIn() const;
    LoginStatus loginStatus() const { return m_loginStatus; }
    // -1: not known (or the copy is not sound), 0: no backup or a copy without a level.
    int levelOnCloud() const { return m_levelOnCloud; }

    void Init() override;
    void SignIn();
    void Save(bool force);
    void Load(bool force);
    void Delete();

    // The player level of a copy: -1 for text that is not JSON, 0 without "player"/"level".
    static int LevelOf(const std::string& copy);
    // The copy to read: the cloud's, or the device cache's when the cloud has none or the cache's level is
    // strictly higher.
    static std::string ResolveCopy();
    // A copy that may replace the profile: version 1 and every section an object.
    static bool IsSoundCopy(const Json& document);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PendingSync {
        std::uint64_t id = 0;
        double deadline = 0.0;
        std::function<void(bool)> done;
    };
    // Synchronises; `done(success)` runs once: with the answer, or with false after SYNC_TIMEOUT.
    void Synchronize(std::function<void(bool)> done);
    void OnSyncAnswer(std::uint64_t id, bool success);
    void SignInResult(bool success);
    void Restore(const Json& document);

    LoginStatus m_loginStatus = LoginStatus::NOT_DEFINED;
    int m_levelOnCloud = -1;
    std::vector<PendingSync> m_pending;
    std::uint64_t m_nextSync = 0;
    std::optional<double> m_repairAt;  // realtime of the login repair's second synchronise
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
