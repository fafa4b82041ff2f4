#pragma once
// What the install-attribution SDK reports about the install and about the link that opened the
// application, to the one listener given at its start. Called on the main thread from the frame loop.
#include <string>

namespace Sdk {

class AttributionListener {
public:
    virtual ~AttributionListener() = default;

    // The install's conversion data, JSON text as the SDK delivers it.
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    // Why no conversion data could be obtained.
    virtual void OnConversionDataFail(const std::string& error) = 0;
    // The app-open attribution data of the link that opened the application, JSON text.
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace Sdk
