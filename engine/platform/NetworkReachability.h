#pragma once
// How the device reaches the internet, as the platform reports it.

namespace Engine {

enum class NetworkReachability { NOT_REACHABLE = 0, VIA_CARRIER = 1, VIA_LOCAL_AREA = 2 };

const char* ToString(NetworkReachability reachability);

}  // namespace Engine
