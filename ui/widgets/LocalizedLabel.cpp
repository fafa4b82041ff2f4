/*
 * Every trigger, be it start, enabling, a language change or a frame, ends in Refresh, which looks
 * the id up again and writes the label. Refresh does nothing until Start has found the label, so
 * an earlier OnEnable only subscribes.
 */
#include "ui/widgets/LocalizedLabel.h"

#include <exception>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "foundation/StringManager.h"

namespace Corvane {

void LocalizedLabel::Start() {
    m_label = GetComponent<Engine::Text>();
    // Must come before Refresh, which replaces the authored text; read afterwards, a translation
    // would become the id.
    if (m_label && m_stringID.empty()) m_stringID = m_label->text();
    Refresh();
}

void LocalizedLabel::OnEnable() {
    Refresh();
    // The handler captures this, so the subscription is held only until OnDisable resets it.
    m_languageChanged = StringManager::OnLanguageChanged.Subscribe(this, [this](const std::string&) { Refresh(); });
}

void LocalizedLabel::OnDisable() {
    m_languageChanged.Reset();
}

void LocalizedLabel::Update() {
    if (m_refreshOnUpdate) Refresh();
}

void LocalizedLabel::Refresh() {
    if (!m_label || m_stringID.empty()) return;
    const StringManager* strings = StringManager::instance.get();
    if (!strings) return;
    if (auto text = strings->GetString(m_stringID)) m_label->SetText(std::move(*text));
}

void LocalizedLabel::CopyIDFromLabel() {
    if (auto* text = GetComponent<Engine::Text>()) m_stringID = text->text();
}

void LocalizedLabel::SetString() {
    // The label is searched for here because Start may not have run outside play.
    Engine::Text* text = m_label ? m_label.get() : GetComponent<Engine::Text>();
    if (!text || m_stringID.empty()) return;
    // Declared outside the try so that the removal below still finds the service when Init or
    // GetString throws.
    Engine::Ref<StringManager> preview;
    try {
        preview = node().AddComponent<StringManager>();
        preview->Init();
        if (auto value = preview->GetString(m_stringID)) text->SetText(std::move(*value));
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Failed the set string: ") + e.what());
    }
    if (preview) Engine::DestroyImmediate(preview.get());
}

void LocalizedLabel::LoadFields(const Engine::Fields& fields) {
    fields.Read("stringID", m_stringID);
    fields.Read("refreshOnUpdate", m_refreshOnUpdate);
}

}  // namespace Corvane
