/*
 * Carries the player's remote parameters from the cloud platform, or from the set cached on the
 * device, into Config and the registered catalogues. Init sets up the subscriptions, and Load
 * describes the player and starts a fetch whose answer comes back through OnFetchCompleted. Both
 * sources end in Dispatch, which hands the set out, keeps it and raises the event. The Reapply
 * methods replay the kept set when Config or a catalogue finishes loading late. The receiver list
 * is static and shared, so catalogues can register before a client exists.
 */
#include "services/cloudservices/RemoteConfigClient.h"
#include "engine/core/Fields.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/RuntimeScope.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/TimeSpan.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/Config.h"
#include "foundation/ConfigValue.h"
#include "foundation/DebugLockProvider.h"
#include "foundation/types/EnumMembers.h"
#include "profile/Profile.h"
#include "sdk/cloudservices/CloudServices.h"
#include "services/segmentation/SegmentationManager.h"

namespace Corvane {

namespace {

using Receivers = std::vector<std::pair<std::string, RemoteConfigClient::Receiver>>;

// The registered receivers belong to the running runtime.
struct ReceiverRegistry {
    Receivers receivers;
    ReceiverRegistry() {
        // The callback empties the list but leaves the registry itself standing. Capturing this is
        // sound because the only instance is a function-local static, which is never moved.
        Engine::RuntimeScope::Register("RemoteConfigClient receivers", [this] { receivers.clear(); });
    }
};

// The registry is built on the first call, so registering works however early it happens, and the
// runtime-scope callback is added just that once.
Receivers& RegisteredReceivers() {
    static ReceiverRegistry registry;
    return registry.receivers;
}

// The pointer leads into the registry's vector, so it holds only until the next registration or
// removal. Callers copy the receiver before they run any of its functions. An unknown name gives
// null.
const RemoteConfigClient::Receiver* FindReceiver(const std::string& name) {
    for (const auto& [registered, receiver] : RegisteredReceivers())
        if (registered == name) return &receiver;
    return nullptr;
}

// The service's user id: lower case, trimmed, without spaces, underscores and dashes.
std::string NormalizedUserId(std::string_view id) {
    // Separators are dropped wherever they stand, not only at the ends: " Ab_12-C" becomes
    // "ab12c". Only ASCII letters are lowered; other bytes pass through as they are.
    std::string out;
    out.reserve(id.size());
    for (char c : id) {
        if (c == ' ' || c == '_' || c == '-' || c == '\t' || c == '\n' || c == '\r') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// "GROUP_1" -> "group1".
std::string SegmentText(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '_') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// The epoch is subtracted in ticks before the division, and the fraction is kept: a moment one and
// a half seconds after the epoch gives 1.5, and one before the epoch gives a negative number.
double UnixSeconds(const Engine::DateTime& utc) {
    return static_cast<double>(utc.Ticks() - Engine::DateTime::UnixEpochTicks) /
           static_cast<double>(Engine::TimeSpan::TicksPerSecond);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// ---- receivers -------------------------------------------------------------------------------------------

void RemoteConfigClient::RegisterReceiver(const std::string& parameterName, Receiver receiver) {
    Receivers& receivers = RegisteredReceivers();
    bool replaced = false;
    // A name already in the list is replaced in its own place, so it keeps its turn in the
    // dispatch: registering "stages" again still leaves rewards, stages, ai. Only a new name goes
    // to the end.
    for (auto& [name, registered] : receivers) {
        if (name == parameterName) {
            registered = std::move(receiver);
            replaced = true;
            break;
        }
    }
    if (!replaced) receivers.emplace_back(parameterName, std::move(receiver));

    // A catalogue that attaches after the client has started is followed from now on and, when it is
    // ready, gets the kept set at once.
    RemoteConfigClient* client = instance.get();
    // Before Init there is nothing more to do, because Init follows every receiver that is in the
    // list by then.
    if (!client || !client->m_initialized) return;
    if (const Receiver* registered = FindReceiver(parameterName)) {
        // The copy keeps the functions alive while catalogue code runs, since that code may itself
        // register or unregister and so move or destroy the entry in the list.
        const Receiver copy = *registered;
        client->FollowReceiver(parameterName, copy);
        if (client->m_cachedGameParameters)
            for (const Json& parameters : *client->m_cachedGameParameters)
                client->ApplyReceiver(parameterName, copy, parameters);
    }
}

void RemoteConfigClient::UnregisterReceiver(const std::string& parameterName) {
    Receivers& receivers = RegisteredReceivers();
    // A subscription made for this name stays in the client, but its handler looks the name up
    // again when it fires, finds nothing and does nothing.
    std::erase_if(receivers, [&](const auto& entry) { return entry.first == parameterName; });
}

// ---- start and fetch -------------------------------------------------------------------------------------

void RemoteConfigClient::LoadFields(const Engine::Fields& fields) {
    // A field that is missing or not a text leaves the member as it was.
    if (const auto* it = fields.Find("productionEnvironmentID"); it && it->is_string())
        m_productionEnvironmentID = it->get<std::string>();
    if (const auto* it = fields.Find("developmentEnvironmentID"); it && it->is_string())
        m_developmentEnvironmentID = it->get<std::string>();
}

void RemoteConfigClient::Awake() {
    instance = this;
    Engine::SceneManager::DontDestroyOnLoad(&node());
}

void RemoteConfigClient::Init() {
    if (m_initialized) return;
    // Set before the work below, so a nested call returns at once and a receiver registered from
    // here on is followed by RegisterReceiver itself.
    m_initialized = true;

    m_onConfigLoaded = Config::OnLoaded.Subscribe(this, [this] { ReapplyConfig(); });
    // Iterates over a copy, because subscribeLoaded is catalogue code and may change the
    // registered list during the loop.
    const Receivers receivers = RegisteredReceivers();
    for (const auto& [name, receiver] : receivers) FollowReceiver(name, receiver);

    Sdk::CloudServices& platform = Sdk::CloudServices::Current();
    m_onFetchCompleted = platform.remoteConfig().OnFetchCompleted.Subscribe(
        this, [this](const Sdk::RemoteConfigResponse& response) { OnFetchCompleted(response); });

    // Each change of a segment asks for the parameters of the new one.
    m_onSegmentsChanged.Add(
        SegmentationManager::OnSourceSegmentChanged.Subscribe(this, [this](SourceSegment) { Load(); }));
    m_onSegmentsChanged.Add(
        SegmentationManager::OnSkillSegmentChanged.Subscribe(this, [this](SkillSegment) { Load(); }));
    m_onSegmentsChanged.Add(
        SegmentationManager::OnHabitSegmentChanged.Subscribe(this, [this](HabitSegment) { Load(); }));

    // Comes after the subscriptions, so a Config or catalogue that is not ready for the cached set
    // gets it on loading. Comes before the platform calls, so the last known values are in place
    // even when those fail.
    ApplyDeviceCache();

    // A failure here is only logged. The client stays initialized, so a later Load still tries to
    // fetch.
    try {
        platform.remoteConfig().SetEnvironmentId(m_productionEnvironmentID);
        platform.remoteConfig().SetAnalyticsUserId(AnalyticsManager::userID());
        // Fire and forget: the remote configuration does not wait for an account.
        if (!platform.authentication().isSignedIn()) platform.authentication().SignInAnonymouslyAsync();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[RemoteConfigClient] the remote configuration could not start: ") + e.what());
    }
}

void RemoteConfigClient::Load() {
    // Nothing answers before Init: the platform never came up, so the game runs on its local values.
    if (!m_initialized) return;
    const Json userAttributes = BuildUserAttributes();
    // Noted before the fetch is started, so Update asks again for an existing profile even if this
    // attempt throws.
    if (!Profile::loaded()) m_fetchedBeforeProfile = true;
    try {
        Sdk::CloudServices::Current().remoteConfig().FetchConfigs(userAttributes, BuildAppAttributes());
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[RemoteConfigClient] the fetch could not be started: ") + e.what());
    }
}

void RemoteConfigClient::Update() {
    // A fetch made before the profile loaded described a new player. When the profile that loaded is one
    // from an earlier start, its segments and install date were never sent: ask again with them.
    if (!m_fetchedBeforeProfile || !Profile::loaded()) return;
    // Cleared before Load, which makes this a single repeat: the profile is loaded by now, so Load
    // does not set the flag again. For a new profile the flag is cleared without a second fetch.
    m_fetchedBeforeProfile = false;
    if (!Profile::instance().isNew()) Load();
}

void RemoteConfigClient::OnFetchCompleted(const Sdk::RemoteConfigResponse& response) {
    // Whatever the outcome, the service's current configuration is what the game gets.
    (void)response;
    try {
        // The set is read from the service rather than from the response, so a failed fetch hands
        // out whatever configuration the service still holds.
        const Json parameters = Sdk::CloudServices::Current().remoteConfig().appConfig();
        Dispatch(parameters);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[RemoteConfigClient] the fetched configuration could not be applied: ") +
                             e.what());
    }
    // Reached even when the dispatch threw. It is set after the dispatch, so a handler of
    // OnGameParametersReceived still sees loaded() as false during the first answer. The device
    // cache does not set it.
    m_loaded = true;
}

void RemoteConfigClient::ApplyDeviceCache() {
    // The platform's own file; anything missing or malformed is simply not there.
    if (auto cached = Sdk::CloudRemoteConfig::ReadDeviceCache()) Dispatch(*cached);
}

// ---- the attributes --------------------------------------------------------------------------------------

Json RemoteConfigClient::BuildUserAttributes() {
    // These values stand when no profile is loaded. They are sent like any other segment, so the
    // service always gets the same six attributes.
    SourceSegment segment = SourceSegment::UNKNOWN;
    SkillSegment skillSegment = SkillSegment::UNKNOWN;
    HabitSegment habitSegment = HabitSegment::UNKNOWN;
    // Before the profile has loaded, asking it would make a default profile over the player's own.
    Engine::DateTime installDate = Engine::DeviceClock::Current().UtcNow();
    if (Profile::loaded()) {
        Profile& profile = Profile::instance();
        segment = profile.segmentation().sourceSegment();
        skillSegment = profile.segmentation().skillSegment();
        habitSegment = profile.segmentation().habitSegment();
        installDate = profile.meta().createdTimestamp();
    }
    Json attributes = Json::object();
    attributes["id"] = NormalizedUserId(AnalyticsManager::userID());
    attributes["cheatsEnabled"] = DebugLockProvider::IsOpen();
    attributes["segment"] = SegmentText(EnumName(segment));
    attributes["skillSegment"] = SegmentText(EnumName(skillSegment));
    attributes["habitSegment"] = SegmentText(EnumName(habitSegment));
    attributes["installDate"] = UnixSeconds(installDate);
    return attributes;
}

// ---- dispatch --------------------------------------------------------------------------------------------

void RemoteConfigClient::Dispatch(const Json& parameters) {
    if (!parameters.is_object()) return;
    // Each receiver stands on its own: one that fails is logged and the others still get the set.
    ApplyConfig(parameters);
    // Works on a copy, so a receiver that registers or unregisters another one does not break the
    // loop; such a change counts from the next dispatch.
    const Receivers receivers = RegisteredReceivers();
    for (const auto& [name, receiver] : receivers) ApplyReceiver(name, receiver, parameters);
    // Replaces the earlier set instead of adding to it, so the list holds one element. It is
    // stored before the event is raised, so a handler reading cachedGameParameters() finds the set
    // it was just given.
    m_cachedGameParameters = std::vector<Json>{parameters};
    OnGameParametersReceived.Raise(parameters);
}

void RemoteConfigClient::ApplyConfig(const Json& parameters) {
    Config& config = Config::instance();
    if (!config.loaded()) return;  // served by Config.OnLoaded
    for (const auto& [name, value] : parameters.items()) {
        // Parameters without the prefix are passed over in silence here; the named ones are picked
        // out by ApplyReceiver.
        if (!StartsWith(name, CONFIG_PREFIX)) continue;
        bool applied = false;
        try {
            // Cuts the prefix off to get the local key: "config.ads.delay" sets "ads.delay". A
            // refusal and an exception both leave applied false, so each is reported below and the
            // loop goes on to the next parameter.
            applied = config.Set(std::string_view(name).substr(std::string_view(CONFIG_PREFIX).size()),
                                 ConfigValue::FromJson(value));
        } catch (const std::exception& e) {
            Engine::Log::Warning("[RemoteConfigClient] '" + name + "' failed: " + e.what());
        }
        if (!applied) ReportRejected(name);
    }
}

void RemoteConfigClient::ReportRejected(const std::string& parameterName) {
    Engine::Log::Warning("[RemoteConfigClient] the remote parameter '" + parameterName +
                         "' names no local key or holds a value the configuration does not take");
    AnalyticsManager* analytics = AnalyticsManager::instance.get();
    if (!analytics) return;
    try {
        analytics->ReportEvent("warning", "warningType", std::string("invalidRemoteConfig"), "warningInfo",
                               parameterName);
    } catch (const std::exception&) {
        // A failing report must not stop the other parameters.
    }
}

void RemoteConfigClient::ApplyReceiver(const std::string& name, const Receiver& receiver, const Json& parameters) {
    try {
        // The two functions are tested before use because calling an empty std::function throws. A
        // receiver without them is skipped without a warning.
        if (!receiver.ready || !receiver.loadRemote || !receiver.ready()) return;  // served by its own loaded event
        auto it = parameters.find(name);
        if (it == parameters.end()) return;
        // A text value is passed without JSON quotes, while any other kind is written out as JSON:
        // "abc" arrives as abc, and an object as its braces and contents.
        receiver.loadRemote(it->is_string() ? it->get<std::string>() : it->dump());
    } catch (const std::exception& e) {
        Engine::Log::Warning("[RemoteConfigClient] the receiver of '" + name + "' failed: " + e.what());
    } catch (...) {
        Engine::Log::Warning("[RemoteConfigClient] the receiver of '" + name + "' failed");
    }
}

void RemoteConfigClient::ReapplyConfig() {
    if (!m_cachedGameParameters) return;
    // A copy, so a dispatch set off while these values are applied can replace the kept set
    // without pulling it from under the loop.
    const std::vector<Json> sets = *m_cachedGameParameters;
    for (const Json& parameters : sets) ApplyConfig(parameters);
}

void RemoteConfigClient::ReapplyReceiver(const std::string& name) {
    const Receiver* found = FindReceiver(name);
    if (!found || !m_cachedGameParameters) return;
    // Both the receiver and the sets are copied, because loadRemote may change the registry or
    // cause a new dispatch while the loop runs.
    const Receiver receiver = *found;
    const std::vector<Json> sets = *m_cachedGameParameters;
    for (const Json& parameters : sets) ApplyReceiver(name, receiver, parameters);
}

void RemoteConfigClient::FollowReceiver(const std::string& name, const Receiver& receiver) {
    if (!receiver.subscribeLoaded) return;
    try {
        // The handler holds a checked reference and the name, not the receiver. It does nothing
        // once the client is gone, and otherwise uses whichever receiver is registered under the
        // name when the event fires.
        Engine::Subscription subscription =
            receiver.subscribeLoaded([ref = Engine::Ref<RemoteConfigClient>(this), name] {
                if (RemoteConfigClient* client = ref.get()) client->ReapplyReceiver(name);
            });
        // A receiver registered again under its name replaces the one followed before.
        std::erase_if(m_onReceiversLoaded, [&](const auto& entry) { return entry.first == name; });
        // Reached only when the subscription succeeded; if subscribeLoaded throws, the entry
        // followed before stays in place.
        m_onReceiversLoaded.emplace_back(name, std::move(subscription));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[RemoteConfigClient] the receiver of '" + name + "' cannot be followed: " + e.what());
    }
}

}  // namespace Corvane
