#include "debug/DebugRemoteDataPopup.h"

#include "debug/DebugHeaderControl.h"
#include "debug/DebugLabelControl.h"
#include "debug/DebugPageText.h"
#include "debug/DebugSpacerControl.h"
#include "services/cloudservices/RemoteConfigClient.h"

namespace Corvane {

void DebugRemoteDataPopup::CreateControls(Engine::Transform* parent) {
    const RemoteConfigClient* client = RemoteConfigClient::instance.get();
    const auto* sets = client && client->cachedGameParameters() ? &*client->cachedGameParameters() : nullptr;
    bool any = false;
    if (sets) {
        for (const Json& set : *sets) {
            if (!set.is_object()) continue;
            for (const auto& [name, value] : set.items()) {
                any = true;
                DebugLabelControl::Create(parent, DebugPageText::RemoteMarker(name) + name, std::string(), nullptr,
                                          DebugLabelControl::Style::NORMAL, true, false);
                DebugLabelControl::Create(parent, DebugPageText::RemoteValueText(&value),
                                          DebugLabelControl::Style::CAPTION, false, true);
                DebugSpacerControl::Create(parent);
            }
        }
    }
    if (!any) DebugHeaderControl::Create(parent, NO_DATA_TEXT);
}

}  // namespace Corvane
