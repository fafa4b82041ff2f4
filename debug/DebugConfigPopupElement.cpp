/*
 * Builds one configuration row and turns its typed text into a JSON value. Create instantiates the
 * template and calls Init, which fills the field from the raw entry and listens for the end of
 * editing. OnInputChanged then parses the text and writes the result under the row's key.
 */
#include "debug/DebugConfigPopupElement.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Config.h"
#include "foundation/NumberText.h"
#include "foundation/Utils.h"

namespace Corvane {

namespace {

// Folds only the ASCII letters of `text`; `word` is compared as it stands and so must be given in
// lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

DebugConfigPopupElement* DebugConfigPopupElement::Create(Engine::Transform* parent, const std::string& key, bool isTop,
                                                         bool isBottom) {
    Engine::Node* row = parent ? Engine::Resources::Instantiate(PREFAB_PATH, &parent->node()) : nullptr;
    if (!row) {
        Engine::Log::Warning(std::string("Debug: no template '") + PREFAB_PATH + "' for a configuration row");
        return nullptr;
    }
    row->SetName(key);
    row->transform().SetLocalPosition(Engine::Vector3(0, 0, 0));
    row->transform().SetLocalScale(Engine::Vector3(1, 1, 1));
    auto* element = row->AddComponent<DebugConfigPopupElement>();
    element->Init(key, isTop, isBottom);
    return element;
}

std::optional<Json> DebugConfigPopupElement::ParseEnteredText(std::string_view text) {
    const std::string_view trimmed = NumberText::Trim(text);
    // Blank text counts as a value, so clearing the field and ending the edit writes an empty
    // string instead of keeping the old entry.
    if (trimmed.empty()) return Json(std::string());
    // The last argument turns exceptions off, so bad input comes back as a discarded value.
    // Because JSON is tried first, 12 stays an integer and "12" in quotes stays text.
    Json parsed = Json::parse(trimmed.begin(), trimmed.end(), nullptr, false);
    if (!parsed.is_discarded()) return parsed;
    // Not JSON as it stands: what begins a structure or a quoted text and does not end it is refused.
    const char first = trimmed.front();
    // Without this test, an unfinished [1, would fall through to the last line and be stored as
    // plain text.
    if (first == '{' || first == '[' || first == '"') return std::nullopt;
    // Lower-case true was already taken by the JSON parse; this catches spellings such as TRUE,
    // which would otherwise end up as text.
    if (EqualsIgnoringCase(trimmed, "true")) return Json(true);
    if (EqualsIgnoringCase(trimmed, "false")) return Json(false);
    if (EqualsIgnoringCase(trimmed, "null")) return Json(nullptr);
    if (std::optional<double> number = NumberText::ParseDouble(trimmed)) return Json(*number);
    return Json(std::string(trimmed));
}

void DebugConfigPopupElement::Init(const std::string& key, bool isTop, bool isBottom) {
    m_key = key;
    Engine::Node* self = &node();
    Utils::BindComponent(m_title, "Title", self);
    Utils::BindComponent(m_inputField, "InputField", self);
    Utils::BindObject(m_topFlat, "BackgroundTopFlat", self);
    Utils::BindObject(m_topRound, "BackgroundTopRound", self);
    Utils::BindObject(m_bottomFlat, "BackgroundBottomFlat", self);
    Utils::BindObject(m_bottomRound, "BackgroundBottomRound", self);

    if (m_title) m_title->SetText(key);
    if (m_inputField) {
        const auto& entries = Config::instance().rawEntries();
        const auto entry = entries.find(key);
        // Set without notifying, since filling the field is not an edit by the user. A key that
        // the store lacks shows as blank.
        m_inputField->SetTextWithoutNotify(entry != entries.end() ? entry->second.dump() : std::string());
        m_inputField->onEndEdit.RemoveAllListeners();
        // The listener holds a Ref, tested before use, instead of a bare `this`, so an event that
        // arrives after the row is gone does nothing. This `self` hides the node pointer of the
        // same name above.
        Engine::Ref<DebugConfigPopupElement> self = this;
        m_inputField->onEndEdit.AddListener([self](const std::string& typed) {
            if (self) self->OnInputChanged(typed);
        });
    }
    SetIsTop(isTop);
    SetIsBottom(isBottom);
}

void DebugConfigPopupElement::SetIsTop(bool value) {
    if (m_topRound) m_topRound->SetActive(value);
    if (m_topFlat) m_topFlat->SetActive(!value);
}

void DebugConfigPopupElement::SetIsBottom(bool value) {
    if (m_bottomRound) m_bottomRound->SetActive(value);
    if (m_bottomFlat) m_bottomFlat->SetActive(!value);
}

void DebugConfigPopupElement::OnInputChanged(const std::string& text) {
    std::optional<Json> value = ParseEnteredText(text);
    if (!value) return;  // not a value: the entry stays as it was
    Config::instance().SetRawEntry(m_key, std::move(*value));
}

}  // namespace Corvane
