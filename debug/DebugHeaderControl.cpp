/*
 * Creates a heading from its prefab and writes the given text into it in capitals.
 */
#include "debug/DebugHeaderControl.h"

#include "engine/platform/TextCase.h"

namespace Corvane {

DebugHeaderControl* DebugHeaderControl::Create(Engine::Transform* parent, const std::string& text) {
    return Build<DebugHeaderControl>(PREFAB_PATH, parent, text,
                                     [&](DebugHeaderControl& control) { return control.Init(text); });
}

bool DebugHeaderControl::Init(const std::string& text) {
    m_text = RequireComponent<Engine::Text>(node(), "Text");
    // Without its text part the heading is useless, so Init fails.
    if (!m_text) return false;
    // Callers can pass ordinary case: "Owned Emotes" is shown as "OWNED EMOTES".
    m_text->SetText(Engine::TextCase::ToUpperInvariant(text));
    return true;
}

}  // namespace Corvane
