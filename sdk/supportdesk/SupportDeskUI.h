#pragma once
// The UI component of the support desk's view object: its three views, the canvas that is active while one
// shows, and the invisible custom fields written on the player's requests. A template names it
// "SupportDeskUI": the registered factory makes the local stand-in's unless a host registered its own.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace Sdk {

class SupportDeskUI : public Engine::Component {
public:
    static constexpr const char* TYPE_NAME = "SupportDeskUI";

    virtual void OpenSupport(const std::string& text) = 0;
    virtual void OpenCreateRequest(const std::string& text) = 0;
    virtual void OpenHelpCenter() = 0;
    virtual bool supportCanvasActive() const = 0;
    virtual void SetInvisibleCustomFields(const std::map<std::int64_t, std::string>& fields) = 0;
};

}  // namespace Sdk
