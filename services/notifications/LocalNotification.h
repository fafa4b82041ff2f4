#pragma once
// One local notification as the game handles it: what it shows, its name in the game's table, and the
// operating system's id once received.
#include <optional>
#include <string>

#include "foundation/Json.h"

namespace Corvane {

struct LocalNotification {
    int id = 0;  // the operating system's, for a received one
    std::string name;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<Json> payload;  // extra data carried along; none of the game's notifications sets it
};

}  // namespace Corvane
