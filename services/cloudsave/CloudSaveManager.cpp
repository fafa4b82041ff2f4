/*
 * Sign-in, load, save and delete all wait on Synchronize, which files a callback under an id; the
 * store's answer or the deadline check in Update removes the entry and runs it. A successful
 * sign-in starts Load, which sets m_levelOnCloud. That level then decides whether the copy may be
 * restored or an unforced save may write. While it is -1, both canSaveToCloud and
 * canRestoreToProfile refuse.
 */
#include "services/cloudsave/CloudSaveManager.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/Bytes.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "foundation/Config.h"
#include "foundation/JsonView.h"
#include "match/Level.h"
#include "profile/Profile.h"
#include "progression/StoreManager.h"
#include "sdk/cloudstore/CloudKeyValueStore.h"

namespace Corvane {

namespace {

Sdk::CloudKeyValueStore& Store() {
    return Sdk::CloudKeyValueStore::Current();
}

// A missing value and an empty one both become an empty string, which ResolveCopy treats as no
// copy.
std::string Text(const std::optional<Engine::Bytes>& bytes) {
    return bytes ? std::string(Engine::AsText(*bytes)) : std::string();
}

int PlayerLevel() {
    return Profile::instance().player().level();
}

int Sessions() {
    return Profile::instance().meta().sessions();
}

}  // namespace

bool CloudSaveManager::isEnabled() const {
    return Config::instance().GetValue<bool>("cloudSave.enabled", false);
}

bool CloudSaveManager::isAuthenticated() const {
    return Store().AccountStatus() == Sdk::CloudAccountStatus::AVAILABLE;
}

bool CloudSaveManager::canInitialize() const {
    return Engine::Application::platform() != "Android" || Sessions() > 1;
}

// Keeps an unforced save from replacing a more advanced copy. With 12 in the cloud, a player at 12
// may save and one at 11 may not. The configured minimum is exclusive: with 5, saving begins at
// level 6.
bool CloudSaveManager::canSaveToCloud() const {
    return m_levelOnCloud != -1 && PlayerLevel() >= m_levelOnCloud &&
           PlayerLevel() > Config::instance().GetValue<int>("cloudSave.minLevelToSave", 0);
}

// The level test is the opposite of the one in canSaveToCloud, so equal levels save and do not
// restore. The session limit is inclusive: with 3, the third session may restore and the fourth
// may not.
bool CloudSaveManager::canRestoreToProfile() const {
    return m_levelOnCloud != -1 && PlayerLevel() < m_levelOnCloud &&
           Sessions() <= Config::instance().GetValue<int>("cloudSave.maxSessionToRestore", 0);
}

bool CloudSaveManager::canSignIn() const {
    return isEnabled() && Store().IsServiceAvailable() && !isAuthenticated();
}

void CloudSaveManager::Awake() {
    if (!instance) instance = this;
}

// All three handlers save unforced, so canSaveToCloud applies to each; a refused save raises
// OnSaveFailed.
void CloudSaveManager::OnEnable() {
    m_subscriptions.Add(Level::OnStarted.Subscribe(this, [this](Level&) { Save(false); }));
    m_subscriptions.Add(Level::OnEnded.Subscribe(this, [this](Level&) { Save(false); }));
    m_subscriptions.Add(StoreManager::OnPurchaseComplete.Subscribe(
        this, [this](bool, const Sdk::Product*, const StoreManager::Context*) { Save(false); }));
}

void CloudSaveManager::OnDisable() {
    m_subscriptions.Clear();
}

// Initialised does not mean signed in: the answer may come seconds later, through OnLogin or
// OnLoginFailed.
void CloudSaveManager::Init() {
    if (isEnabled() && canInitialize()) SignIn();
    m_initialized = true;
}

// ---- synchronising with a time limit

void CloudSaveManager::Synchronize(std::function<void(bool)> done) {
    const std::uint64_t id = ++m_nextSync;
    // Filed before the store is called, so an answer given inside that call still finds its entry.
    // The callbacks may capture `this` because only this manager's own methods run them; the
    // store's lambda may outlive the manager and holds a Ref instead.
    m_pending.push_back({id, Engine::Time::realtimeSinceStartup() + SYNC_TIMEOUT, std::move(done)});
    Store().SynchronizeAsync([self = Engine::Ref<CloudSaveManager>(this), id](const Sdk::CloudSyncResult& result) {
        if (CloudSaveManager* manager = self.get()) manager->OnSyncAnswer(id, result.success);
    });
}

void CloudSaveManager::OnSyncAnswer(std::uint64_t id, bool success) {
    const auto it = std::find_if(m_pending.begin(), m_pending.end(), [id](const PendingSync& p) { return p.id == id; });
    if (it == m_pending.end()) return;  // it timed out: too late
    // Moved out and erased before it runs, because the callback can call Synchronize again
    // (SignInResult starts Load), and that push would invalidate the iterator.
    std::function<void(bool)> done = std::move(it->done);
    m_pending.erase(it);
    done(success);
}

void CloudSaveManager::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    // Cleared before synchronising, so the repair runs once; its result goes straight to
    // SignInResult, with no third try.
    if (m_repairAt && now >= *m_repairAt) {
        m_repairAt.reset();
        Synchronize([this](bool success) { SignInResult(success); });
    }
    // Expired entries leave m_pending before their callbacks run, since a callback may add a new
    // entry during the loop. A request filed at 100.0 fails in the first Update at or after 110.0.
    std::vector<PendingSync> expired;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (now >= it->deadline) {
            expired.push_back(std::move(*it));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    for (PendingSync& sync : expired) sync.done(false);
}

// ---- sign-in

void CloudSaveManager::SignIn() {
    if (!Store().IsServiceAvailable()) {
        OnLoginFailed.Raise();
        return;
    }
    // A failure with a determined account status is final. Only an undetermined one gets the
    // repair, which Update carries out: a failure at 20.0 is retried from 21.5 on.
    Synchronize([this](bool success) {
        if (success || Store().AccountStatus() != Sdk::CloudAccountStatus::COULD_NOT_DETERMINE) {
            SignInResult(success);
            return;
        }
        // The login repair: sign out of the game services, wait, try once more.
        if (Store().AccountStatus() == Sdk::CloudAccountStatus::COULD_NOT_DETERMINE) Store().SignOut();
        m_repairAt = Engine::Time::realtimeSinceStartup() + LOGIN_FIX_DELAY;
    });
}

void CloudSaveManager::SignInResult(bool success) {
    if (success) {
        m_loginStatus = LoginStatus::SUCCEEDED;
        // Listeners run before Load has started, so levelOnCloud() may still be -1 here.
        OnLogin.Raise();
        Load(false);
    } else {
        m_loginStatus = LoginStatus::FAILED;
        OnLoginFailed.Raise();
    }
}

// ---- the copy

int CloudSaveManager::LevelOf(const std::string& copy) {
    const std::optional<Json> document = JsonView::Parse(copy);
    if (!document) return -1;
    const JsonView view(*document);
    if (document->is_object() && view.Has("player") && view["player"].Has("level"))
        return view["player"]["level"].AsInt();
    return 0;
}

std::string CloudSaveManager::ResolveCopy() {
    const std::string cloud = Text(Store().GetCloudBytes(CLOUD_DATA_KEY));
    const std::string cache = Text(Store().GetLocalCacheBytes(CLOUD_DATA_KEY));
    if (cloud.empty()) return cache;
    if (cache.empty()) return cloud;
    // Equal levels keep the cloud's copy. Text that is not JSON counts as -1, so it loses to any
    // readable copy of level 0 or more.
    return LevelOf(cache) > LevelOf(cloud) ? cache : cloud;
}

bool CloudSaveManager::IsSoundCopy(const Json& document) {
    if (!document.is_object() || !document.contains("version") ||
        document.at("version") != Json(Profile::FORMAT_VERSION))
        return false;
    // The required sections come from the profile's current entries, so a copy written without one
    // of them is refused.
    for (const ProfileEntry* entry : Profile::instance().entries()) {
        const std::string key(entry->key());
        if (!document.contains(key) || !document.at(key).is_object()) return false;
    }
    return true;
}

void CloudSaveManager::Load(bool force) {
    if (!isEnabled() || !Store().IsServiceAvailable()) {
        OnDataLoadedFailed.Raise();
        return;
    }
    Synchronize([this, force](bool success) {
        if (!success) {
            OnDataLoadedFailed.Raise();
            return;
        }
        const std::string copy = ResolveCopy();
        if (copy.empty()) {
            // Level 0 opens the way for the first save, which then only has to pass the configured
            // minimum. No event is raised here.
            m_levelOnCloud = 0;
            return;
        }
        // The size is checked first, so an oversized text is never parsed.
        const std::optional<Json> document =
            copy.size() <= MAX_COPY_BYTES ? JsonView::Parse(copy) : std::optional<Json>();
        if (!document || !IsSoundCopy(*document)) {
            // Not ours to restore, nor to write over: it may come from a newer build.
            m_levelOnCloud = -1;
            OnDataLoadedFailed.Raise();
            return;
        }
        // Must be set before canRestoreToProfile, which compares against it, and it stays set for
        // later saves when nothing is restored. `force` skips the level and session limits, not
        // the soundness check.
        m_levelOnCloud = LevelOf(copy);
        if (!force && !canRestoreToProfile()) return;
        Restore(*document);
    });
}

void CloudSaveManager::Restore(const Json& document) {
    Profile& profile = Profile::instance();
    // Purchases this device recorded and the copy lacks stay the player's.
    const std::vector<ProfilePurchases::Purchase> local = profile.purchases().history();
    profile.Deserialize(document);
    std::vector<ProfilePurchases::Purchase> merged = profile.purchases().history();
    for (const ProfilePurchases::Purchase& purchase : local) {
        const bool known = std::any_of(merged.begin(), merged.end(), [&](const ProfilePurchases::Purchase& p) {
            return p.product() == purchase.product() && p.date() == purchase.date();
        });
        if (!known) merged.push_back(purchase);
    }
    profile.purchases().SetHistory(std::move(merged));
    // Saved after the merge, so the stored profile includes the added purchases; listeners of
    // OnDataLoaded then see the finished state.
    profile.Save();
    dataRestored = true;
    OnDataLoaded.Raise();
}

// ---- save and delete

void CloudSaveManager::Save(bool force) {
    // `force` replaces only the level rules; the feature, the account and the service are still
    // required.
    if (!isEnabled() || !isAuthenticated() || !(canSaveToCloud() || force) || !Store().IsServiceAvailable()) {
        OnSaveFailed.Raise();
        return;
    }
    const std::string text = Profile::instance().Serialize(Engine::DateTime::MinValue).dump();
    const Engine::ByteSpan bytes = Engine::AsBytes(text);
    Store().SetBytes(CLOUD_DATA_KEY, Engine::Bytes(bytes.begin(), bytes.end()));
    // Captures nothing, as the outcome goes only to static events.
    Synchronize([](bool success) {
        if (success)
            OnSaved.Raise();
        else
            OnSaveFailed.Raise();
    });
}

void CloudSaveManager::Delete() {
    if (!isEnabled() || !Store().IsServiceAvailable() || !isAuthenticated()) {
        OnDataDeletedFailed.Raise();
        return;
    }
    // An empty value already reads as no copy, even before the key itself is removed.
    Store().SetBytes(CLOUD_DATA_KEY, Engine::Bytes());
    Store().Remove(CLOUD_DATA_KEY);
    Synchronize([](bool success) {
        if (success)
            OnDataDeleted.Raise();
        else
            OnDataDeletedFailed.Raise();
    });
}

}  // namespace Corvane
