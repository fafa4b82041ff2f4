#pragma once
// Hands the local cloud stand-in's due answers out, once per frame.
#include "engine/core/Component.h"

namespace Sdk {

class LocalCloudPump final : public Engine::Component {
public:
    static constexpr const char* NODE_NAME = "LocalCloudServices";

protected:
    void Update() override;
};

}  // namespace Sdk
