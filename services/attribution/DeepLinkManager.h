#pragma once
// Reads the "link" of the app-open attribution data (the link that opened the game) into `url` and
// announces it. It reads what was stored before it started and every later arrival. Only the advertising
// debug page shows the link; nothing in the game acts on it.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "foundation/ManagerBase.h"

namespace Corvane {

class DeepLinkManager final : public ManagerBase {
public:
    static inline Engine::InstanceSlot<DeepLinkManager> instance;
    static inline Engine::Event<const std::string&> OnLinkReceived;

    // Empty until a link arrives.
    std::string url;

    void Init() override;
    // An app-open payload: a JSON object with a "link" sets `url` and raises OnLinkReceived; anything else
    // (empty, not JSON, no "link") changes nothing.
    void ParseAttribution(const std::string& data);

protected:
    void Awake() override;

private:
    Engine::Subscription m_onAttributionData;
};

}  // namespace Corvane
