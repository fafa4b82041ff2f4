/*
 * Feeds both the stored payload and later ones through ParseAttribution, so the last valid link
 * wins.
 */
#include "services/attribution/DeepLinkManager.h"

#include "foundation/JsonView.h"
#include "services/attribution/AttributionInitializer.h"

namespace Corvane {

void DeepLinkManager::Awake() {
    instance = this;
}

void DeepLinkManager::Init() {
    // Before the first callback this text is empty, and ParseAttribution returns at once.
    ParseAttribution(AttributionInitializer::attributionData());
    m_onAttributionData = AttributionInitializer::OnAttributionDataReceived.Subscribe(
        this, [this](const std::string& data) { ParseAttribution(data); });
    m_initialized = true;
}

void DeepLinkManager::ParseAttribution(const std::string& data) {
    if (data.empty()) return;
    const std::optional<Json> document = JsonView::Parse(data);
    // The object test must precede the key lookups: `[1]` is valid JSON but has no keys.
    if (!document || !document->is_object() || !document->contains("link")) return;
    url = JsonView(document->at("link")).Text();
    OnLinkReceived.Raise(url);
}

}  // namespace Corvane
