#pragma once

namespace Sdk {

// Where the platform's start stands.
enum class CloudServicesState { UNINITIALIZED = 0, INITIALIZING = 1, INITIALIZED = 2, FAILED = 3 };

}  // namespace Sdk
