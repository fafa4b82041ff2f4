#pragma once
// The mobile product-analytics SDK as the game sees it: an asynchronous check that the SDK's dependencies
// are present on the device (only AVAILABLE lets the SDK be used), the user id and events with integer,
// floating-point or text parameters. The check may complete on another thread, as the real SDK's does;
// SetUserId may be called from there. The SDK applies no limits of its own: the game's logger does.
// A host with the real SDK installs its own; everywhere else the local stand-in answers, as scripted.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/ProviderSlot.h"

namespace Sdk {

enum class DependencyStatus {
    AVAILABLE = 0,
    UNAVAILABLE_DISABLED = 1,
    UNAVAILABLE_INVALID = 2,
    UNAVAILABLE_MISSING = 3,
    UNAVAILABLE_PERMISSION = 4,
    UNAVAILABLE_UPDATE_REQUIRED = 5,
    UNAVAILABLE_UPDATING = 6,
    UNAVAILABLE_OTHER = 7,
};

const char* ToString(DependencyStatus status);

struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;
    std::string name;
    Value value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class MobileAnalytics {
public:
    using DependencyCheckDone = std::function<void(DependencyStatus)>;

    virtual ~MobileAnalytics() = default;

    // False on a device without the SDK at all: its dependency check then fails, which is the normal state
    // of such a device rather than a fault.
    virtual bool present() const { return true; }

    // `done` runs once with the outcome, later, on the main thread or another one.
    virtual void CheckDependenciesAsync(DependencyCheckDone done) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    // The SDK in use: the one a host installed, else the local stand-in (LocalMobileAnalytics::Shared()).
    static MobileAnalytics& Current();
    // Installs a host's SDK, which must outlive its use; nullptr goes back to the stand-in. The end of a
    // runtime also goes back to it.
    static void Install(MobileAnalytics* analytics);

private:
    static inline Engine::ProviderSlot<MobileAnalytics> s_installed{"MobileAnalytics"};
};

}  // namespace Sdk
