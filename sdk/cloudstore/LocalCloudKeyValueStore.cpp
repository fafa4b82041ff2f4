/*
 * Three maps do the work: m_cache is what the device reads, m_cloudSeen the cloud as of the last
 * successful synchronise, and m_waiting the changes not yet sent, a removal being a key without a
 * value. Writes and removals change the cache and the waiting map, then save all three to the
 * device's state file. A synchronise lays the waiting changes over the cloud file's values and
 * makes the result both cache and seen cloud. The maps are read from disk on first use, so the
 * methods that use them call Load first.
 */
#include "sdk/cloudstore/LocalCloudKeyValueStore.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/Base64.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "sdk/local/LocalDelivery.h"
#include "sdk/local/LocalStateFile.h"

namespace Sdk {

using Json = nlohmann::ordered_json;

namespace {

const char* const NO_ACCOUNT = "no cloud account on this device";

// A missing or non-object member gives an empty map. An entry that is not text or does not decode
// is skipped alone, so the others are still read.
std::map<std::string, Engine::Bytes> ValuesFrom(const Json& state, const char* member) {
    std::map<std::string, Engine::Bytes> values;
    auto found = state.find(member);
    if (found == state.end() || !found->is_object()) return values;
    for (auto it = found->begin(); it != found->end(); ++it) {
        Engine::Bytes bytes;
        if (it->is_string() && Engine::Base64::Decode(it->get<std::string>(), bytes))
            values[it.key()] = std::move(bytes);
    }
    return values;
}

Json ValuesToJson(const std::map<std::string, Engine::Bytes>& values) {
    Json json = Json::object();
    for (const auto& [key, bytes] : values) json[key] = Engine::Base64::Encode(Engine::ByteSpan(bytes));
    return json;
}

std::optional<Engine::Bytes> Lookup(const std::map<std::string, Engine::Bytes>& values, const std::string& key) {
    auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

}  // namespace

LocalCloudKeyValueStore::LocalCloudKeyValueStore() {
    Reset();
    m_token = Engine::RuntimeScope::Register("LocalCloudKeyValueStore", [this] { Reset(); });
}

LocalCloudKeyValueStore::~LocalCloudKeyValueStore() {
    Engine::RuntimeScope::Unregister(m_token);
}

LocalCloudKeyValueStore& LocalCloudKeyValueStore::Shared() {
    // Never destroyed: a runtime may end (and reset it) during the process's exit.
    static LocalCloudKeyValueStore* shared = new LocalCloudKeyValueStore();
    return *shared;
}

void LocalCloudKeyValueStore::SetCloudFolder(const std::string& folder) {
    m_cloudFolder = folder;
    if (!folder.empty() && !Engine::FileSystem::CreateDirectories(folder))
        Engine::Log::Warning("LocalCloudKeyValueStore: the cloud folder could not be made");
}

bool LocalCloudKeyValueStore::IsServiceAvailable() {
    // A scripted value wins; without one the service is available exactly when a cloud folder is
    // set. AccountStatus follows the same pattern.
    return m_available.value_or(!m_cloudFolder.empty());
}

CloudAccountStatus LocalCloudKeyValueStore::AccountStatus() {
    if (m_status) return *m_status;
    return m_cloudFolder.empty() ? CloudAccountStatus::NO_ACCOUNT : CloudAccountStatus::AVAILABLE;
}

void LocalCloudKeyValueStore::SynchronizeAsync(SyncDone done) {
    ++m_syncRequests;
    // The folder is required even when availability and status are scripted, since the cloud's
    // values live in a file there.
    const bool reachable =
        IsServiceAvailable() && AccountStatus() == CloudAccountStatus::AVAILABLE && !m_cloudFolder.empty();
    // An unreachable cloud overrides the script, even one that would succeed or never answer.
    const LocalAnswer answer = reachable ? m_syncAnswer : LocalAnswer::Fail(NO_ACCOUNT);
    LocalDelivery::Answer(answer,
                          [this, done = std::move(done)](const LocalAnswer& answer) { Complete(done, answer); });
}

void LocalCloudKeyValueStore::Complete(const SyncDone& done, const LocalAnswer& answer) {
    CloudSyncResult result;
    // The folder is checked again because it may have been cleared between the request and its
    // answer.
    if (answer.succeeds() && !m_cloudFolder.empty()) {
        Load();
        const LocalStateFile cloudFile(CLOUD_FILE, m_cloudFolder);
        Values cloud = ValuesFrom(cloudFile.Read(), "values");
        // Waiting changes win key by key, with no check for which side is newer: cloud {a:1, b:2,
        // c:3} with waiting {a:9, b:removed} becomes {a:9, c:3}.
        for (const auto& [key, value] : m_waiting) {
            if (value)
                cloud[key] = *value;
            else
                cloud.erase(key);
        }
        Json document = Json::object();
        document["values"] = ValuesToJson(cloud);
        // With nothing waiting, the cloud file is only read. After a failed write the waiting
        // changes and the cache stay as they were, so the next synchronise tries the same changes
        // again.
        if (m_waiting.empty() || cloudFile.Write(document)) {
            m_waiting.clear();
            m_cloudSeen = cloud;
            m_cache = std::move(cloud);
            SaveCache();
            result.success = true;
        } else {
            result.error = "the cloud could not be written";
        }
    } else {
        result.error = answer.ReasonOr(m_cloudFolder.empty() ? NO_ACCOUNT : "the cloud could not be reached");
    }
    // Called last, so a callback that uses the store finds the maps already updated and saved.
    if (done) done(result);
}

void LocalCloudKeyValueStore::SetBytes(const std::string& key, const Engine::Bytes& value) {
    Load();
    m_cache[key] = value;
    // One entry per key: a second write before the synchronise replaces the first, and only the
    // latest reaches the cloud.
    m_waiting[key] = value;
    SaveCache();
}

void LocalCloudKeyValueStore::Remove(const std::string& key) {
    Load();
    m_cache.erase(key);
    // The key stays, without a value, as the mark of a removal. Erasing it here would let the next
    // synchronise bring the cloud's value back.
    m_waiting[key] = std::nullopt;
    SaveCache();
}

std::optional<Engine::Bytes> LocalCloudKeyValueStore::GetCloudBytes(const std::string& key) {
    // Answers from the copy kept since the last synchronise and does not read the cloud file, so a
    // change made there meanwhile stays unseen.
    Load();
    return Lookup(m_cloudSeen, key);
}

std::optional<Engine::Bytes> LocalCloudKeyValueStore::GetLocalCacheBytes(const std::string& key) {
    Load();
    return Lookup(m_cache, key);
}

std::map<std::string, std::optional<Engine::Bytes>> LocalCloudKeyValueStore::waitingWrites() {
    Load();
    return m_waiting;
}

void LocalCloudKeyValueStore::Load() {
    if (m_loaded) return;
    // Set whatever the file holds, so a missing or empty one is not read again on each call.
    m_loaded = true;
    const Json state = LocalStateFile(CACHE_FILE).Read();
    m_cache = ValuesFrom(state, "cache");
    m_cloudSeen = ValuesFrom(state, "cloud");
    m_waiting.clear();
    if (auto waiting = state.find("waiting"); waiting != state.end() && waiting->is_object()) {
        for (auto it = waiting->begin(); it != waiting->end(); ++it) {
            Engine::Bytes bytes;
            // Null is a waiting removal and text a waiting write; entries of another kind, or text
            // that does not decode, are skipped.
            if (it->is_null())
                m_waiting[it.key()] = std::nullopt;
            else if (it->is_string() && Engine::Base64::Decode(it->get<std::string>(), bytes))
                m_waiting[it.key()] = std::move(bytes);
        }
    }
}

void LocalCloudKeyValueStore::SaveCache() const {
    Json state = Json::object();
    state["cache"] = ValuesToJson(m_cache);
    state["cloud"] = ValuesToJson(m_cloudSeen);
    Json waiting = Json::object();
    // A waiting write of the single byte 9 to "a" and a removal of "b" are saved as
    // {"a":"CQ==","b":null}.
    for (const auto& [key, value] : m_waiting)
        waiting[key] = value ? Json(Engine::Base64::Encode(Engine::ByteSpan(*value))) : Json(nullptr);
    state["waiting"] = std::move(waiting);
    LocalStateFile(CACHE_FILE).Write(state);
}

// Only memory is cleared. The state file stays, and with m_loaded false the next use reads it
// again, so saved values and waiting changes outlast the runtime.
void LocalCloudKeyValueStore::Reset() {
    m_cloudFolder.clear();
    m_available.reset();
    m_status.reset();
    m_syncAnswer = LocalAnswer::Succeed();
    m_syncRequests = 0;
    m_signOuts = 0;
    m_loaded = false;
    m_cache.clear();
    m_cloudSeen.clear();
    m_waiting.clear();
}

}  // namespace Sdk
