#pragma once
// The one road by which remote values reach the game. It fetches this player's parameter set from the
// cloud platform's remote configuration (describing the player by a few attributes) and hands every set it
// gets, one way, to its receivers: parameters named "config.<key>" go into Config, but only over keys the
// local files have and only in kinds Config takes; named parameters ("rewards", "stages", "ai") go as
// JSON text to the catalogues registered under those names. The last set is kept and handed again when
// Config or a catalogue finishes loading, so the order in which they and the answers arrive does not
// matter.
//
// Started by GameServicesInitializer once the platform is up; asked to fetch by the loader (and by
// whatever changes the player's segments). It never makes the profile: before the profile has loaded a
// fetch describes the player with the default segments and the current time as the install date, and
// when the profile turns out to have existed before this start it fetches once more with what it holds.
//
// Sections: receivers · start and fetch · the attributes · dispatch
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/Json.h"
#include "sdk/cloudservices/CloudRemoteConfig.h"
#include "sdk/cloudservices/RemoteConfigResponse.h"

namespace Corvane {

class RemoteConfigClient final : public Engine::Component {
public:
    static constexpr const char* CONFIG_PREFIX = "config.";
    // The platform's cache of its last fetch, in the data folder.
    static constexpr const char* CACHE_FILE = Sdk::CloudRemoteConfig::CACHE_FILE;

    // ---- receivers
    // A catalogue that takes one named parameter as JSON text (the text itself for a text value).
    struct Receiver {
        std::function<bool()> ready;                         // it exists and has finished its start
        std::function<void(const std::string&)> loadRemote;  // takes the parameter's text
        // Follows the catalogue's "finished loading" event with the given handler (may be empty).
        std::function<Engine::Subscription(std::function<void()>)> subscribeLoaded;
    };
    // Receivers belong to the running runtime; handing them over in a fixed order (rewards, stages, ai)
    // keeps the dispatch order. One registered after an answer gets the kept set at once, when ready.
    static void RegisterReceiver(const std::string& parameterName, Receiver receiver);
    static void UnregisterReceiver(const std::string& parameterName);

    // The last component that woke; it lives across scene loads.
    static inline Engine::InstanceSlot<RemoteConfigClient> instance;
    // After each dispatch, with the set just dispatched.
    static inline Engine::Event<const Json&> OnGameParametersReceived;

    // ---- start and fetch
    // Follows the receivers and the platform's answers, hands over the set cached on the device, points
    // the service at the production environment and signs in anonymously when nobody is signed in. Once.
    void Init();
    // Starts a fetch and returns. Before Init (the platform never came up) it does nothing.
    void Load();

    bool initialized() const { return m_initialized; }
    // True from the first handled answer on, whether the fetch worked or not.
    bool loaded() const { return m_loaded; }
    // Absent until the first dispatch; then exactly the set dispatched last.
    const std::optional<std::vector<Json>>& cachedGameParameters() const { return m_cachedGameParameters; }

    const std::string& productionEnvironmentID() const { return m_productionEnvironmentID; }
    const std::string& developmentEnvironmentID() const { return m_developmentEnvironmentID; }

    // ---- the attributes
    // {"id", "cheatsEnabled", "segment", "skillSegment", "habitSegment", "installDate"} as of now; the
    // profile's values only once it has loaded.
    static Json BuildUserAttributes();
    static Json BuildAppAttributes() { return Json::object(); }

    // ---- dispatch
    // Hands one set to every receiver that is ready, keeps it and raises OnGameParametersReceived. A set
    // that is not an object does nothing.
    void Dispatch(const Json& parameters);

    // Fields: "productionEnvironmentID", "developmentEnvironmentID".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;  // the second fetch once a profile from an earlier start has loaded

private:
    void OnFetchCompleted(const Sdk::RemoteConfigResponse& response);
    void ApplyDeviceCache();
    void ApplyConfig(const Json& parameters);
    void ApplyReceiver(const std::string& name, const Receiver& receiver, const Json& parameters);
    void ReapplyConfig();
    void ReapplyReceiver(const std::string& name);
    void FollowReceiver(const std::string& name, const Receiver& receiver);
    static void ReportRejected(const std::string& parameterName);

    std::string m_productionEnvironmentID;
    std::string m_developmentEnvironmentID;
    std::optional<std::vector<Json>> m_cachedGameParameters;
    bool m_initialized = false;
    bool m_loaded = false;
    bool m_fetchedBeforeProfile = false;
    Engine::Subscription m_onConfigLoaded;
    Engine::Subscription m_onFetchCompleted;
    Engine::SubscriptionSet m_onSegmentsChanged;
    std::vector<std::pair<std::string, Engine::Subscription>> m_onReceiversLoaded;  // by parameter name
};

}  // namespace Corvane
