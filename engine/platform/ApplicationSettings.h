#pragma once
// What the host tells the application about itself and the device; the runtime hands it to
// Application::Configure. The defaults describe a headless phone.
#include <string>

#include "engine/math/Rect.h"
#include "engine/platform/NetworkReachability.h"

namespace Engine {

struct ApplicationSettings {
    std::string version = "0.1.0";
    std::string identifier = "com.tessavale.game";
    std::string dataFolder;  // empty: nothing persists (preferences in memory, a new device id each run)
    std::string systemLanguage = "English";
    std::string platform = "Android";
    std::string deviceModel = "Tessavale Headless";
    std::string operatingSystem = "Linux";
    int systemMemorySize = 4096;  // MB
    int displayWidth = 1080;
    int displayHeight = 1920;
    float dpi = 420.0f;
    int refreshRate = 60;  // whole Hz
    // The part of the display clear of notches and rounded corners, in pixels from the bottom left;
    // zero-sized: the whole display.
    Rect safeArea;
    NetworkReachability internetReachability = NetworkReachability::VIA_LOCAL_AREA;
};

}  // namespace Engine
