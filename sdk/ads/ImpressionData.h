#pragma once
// What the ad-mediation SDK tells about one ad impression (banners included).
#include <optional>
#include <string>

namespace Sdk {

struct ImpressionData {
    std::string adUnit;             // "Banner", "Interstitial", "Rewarded Video"
    std::string adNetwork;          // the network that filled it
    std::string instanceName;       // the network instance
    std::optional<double> revenue;  // US dollars; none when the network does not tell

    friend bool operator==(const ImpressionData&, const ImpressionData&) = default;
};

}  // namespace Sdk
