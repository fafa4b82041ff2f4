/*
 * Maps a reachability value to its enumerator's name as a string literal; a value outside the enum
 * gives "?" instead of failing.
 */
#include "engine/platform/NetworkReachability.h"

namespace Engine {

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NOT_REACHABLE:
            return "NOT_REACHABLE";
        case NetworkReachability::VIA_CARRIER:
            return "VIA_CARRIER";
        case NetworkReachability::VIA_LOCAL_AREA:
            return "VIA_LOCAL_AREA";
    }
    return "?";
}

}  // namespace Engine
