/*
 * Fills a template's labels and buttons from the opener's parameters and reports how the popup was
 * left. OnInit binds the parts by name and records the template's texts and visibility once; each
 * OnShow first restores that record and then lays the parameters over it. Parts the template lacks
 * stay null and are skipped throughout. The parameters are kept so that Close can hand them back.
 */
#include "screens/GenericPopup.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "foundation/Utils.h"
#include "ui/widgets/LocalizedLabel.h"

namespace Corvane {

// Must run before OnInit, which uses the path to bind the element.
void GenericPopup::LoadFields(const Engine::Fields& fields) {
    fields.Read("animatingElement", m_animatingElementPath);
}

void GenericPopup::OnInit() {
    if (!m_animatingElementPath.empty()) Utils::BindTransform(m_animatingElement, m_animatingElementPath, &transform());
    Utils::BindComponent(m_title, TITLE, &node());
    Utils::BindComponent(m_titleNoBody, TITLE_NO_BODY, &node());
    Utils::BindComponent(m_body, BODY, &node());
    Utils::BindComponent(m_confirmButton, CONFIRM_BUTTON, &node());
    Utils::BindComponent(m_cancelButton, CANCEL_BUTTON, &node());
    Utils::BindComponent(m_closeButton, CLOSE_BUTTON, &node());
    // Inactive children are searched too, so a label that the template hides is still found and
    // can be filled later.
    if (m_confirmButton) m_confirmButtonText = m_confirmButton->GetComponentInChildren<Engine::Text>(true);
    if (m_cancelButton) m_cancelButtonText = m_cancelButton->GetComponentInChildren<Engine::Text>(true);
    // Must stay last, since it reads the labels and buttons bound above, and before any showing
    // changes them.
    TakeTemplateLook();
}

Engine::Transform* GenericPopup::animatingElement() const {
    return m_animatingElement ? m_animatingElement.get() : &transform();
}

void GenericPopup::TakeTemplateLook() {
    auto text = [](const Engine::Ref<Engine::Text>& label) { return label ? label->text() : std::string(); };
    // Reads the node's own active flag, the same one SetShown writes back, so a hidden parent does
    // not make a part count as hidden.
    auto shown = [](Engine::Node* node) { return node && node->activeSelf(); };
    m_look.title = text(m_title);
    m_look.titleNoBody = text(m_titleNoBody);
    m_look.body = text(m_body);
    m_look.confirm = text(m_confirmButtonText);
    m_look.cancel = text(m_cancelButtonText);
    m_look.titleShown = shown(NodeOf(m_title));
    m_look.titleNoBodyShown = shown(NodeOf(m_titleNoBody));
    m_look.bodyShown = shown(NodeOf(m_body));
    m_look.confirmShown = shown(NodeOf(m_confirmButton));
    m_look.cancelShown = shown(NodeOf(m_cancelButton));
}

void GenericPopup::RestoreTemplateLook() {
    // A localised label shows its own text again; a plain one the text the template gave it.
    auto text = [](const Engine::Ref<Engine::Text>& label, const std::string& value) {
        if (!label) return;
        // Undoes SetText, which disables the localised label. Refreshing it rather than writing
        // the recorded text also picks up the current translation.
        if (auto* localized = label->GetComponent<LocalizedLabel>()) {
            localized->SetEnabled(true);
            localized->Refresh();
        } else {
            label->SetText(value);
        }
    };
    text(m_title, m_look.title);
    text(m_titleNoBody, m_look.titleNoBody);
    text(m_body, m_look.body);
    text(m_confirmButtonText, m_look.confirm);
    text(m_cancelButtonText, m_look.cancel);
    SetShown(NodeOf(m_title), m_look.titleShown);
    SetShown(NodeOf(m_titleNoBody), m_look.titleNoBodyShown);
    SetShown(NodeOf(m_body), m_look.bodyShown);
    SetShown(NodeOf(m_confirmButton), m_look.confirmShown);
    SetShown(NodeOf(m_cancelButton), m_look.cancelShown);
}

void GenericPopup::SetText(Engine::Text* label, const std::string& value) {
    if (!label) return;
    // The opener's text wins over the template's localised one until the next showing.
    if (auto* localized = label->GetComponent<LocalizedLabel>()) localized->SetEnabled(false);
    label->SetText(value);
}

void GenericPopup::SetShown(Engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void GenericPopup::OnShow(const Params& param) {
    m_params = param;
    // Each showing starts from the template, so one opener's texts never leak into the next showing.
    RestoreTemplateLook();
    // Without parameters the restored template is shown as it is.
    if (param.size() == 0) return;

    const std::string title = GetParam(param, "title", std::string());
    const std::string body = GetParam(param, "body", std::string());
    // A title alone moves to the separate TitleNoBody label, and the usual title and body are
    // hidden. With both given, the usual pair is used. A body without a title matches neither
    // branch and is ignored, so the template's texts stay.
    if (!title.empty() && body.empty()) {
        SetShown(NodeOf(m_title), false);
        SetShown(NodeOf(m_body), false);
        SetShown(NodeOf(m_titleNoBody), true);
        SetText(m_titleNoBody.get(), title);
    } else if (!title.empty()) {
        SetShown(NodeOf(m_title), true);
        SetShown(NodeOf(m_body), true);
        SetShown(NodeOf(m_titleNoBody), false);
        SetText(m_title.get(), title);
        SetText(m_body.get(), body);
    }

    auto button = [&](const char* key, const Engine::Ref<Engine::Button>& target,
                      const Engine::Ref<Engine::Text>& label) {
        // An absent key keeps the template's button, an empty value hides it, and a text shows it
        // with that label. Passing "cancel" as an empty string thus gives a popup without a
        // visible cancel button.
        if (!param.Contains(key)) return;
        const std::string value = GetParam(param, key, std::string());
        SetShown(NodeOf(target), !value.empty());
        if (!value.empty()) SetText(label.get(), value);
    };
    button("confirm", m_confirmButton, m_confirmButtonText);
    button("cancel", m_cancelButton, m_cancelButtonText);
}

void GenericPopup::OnBackKey() {
    // Return is tried only when Escape did not press the close button, so one call does not act on
    // both.
    if (m_closeButton && PressOnKeyUp(Engine::KeyCode::ESCAPE, CLOSE_BUTTON)) return;
    PressOnKeyUp(Engine::KeyCode::RETURN, CONFIRM_BUTTON);
}

void GenericPopup::OnButtonClicked(const std::string& name) {
    // Close and cancel count as the same dismissal and pass true to Close. Having either button is
    // enough for both names to be accepted.
    if (name == CLOSE_BUTTON || name == CANCEL_BUTTON) {
        // A popup without either button cannot be dismissed: it waits for one of its own answers.
        if (!m_closeButton && !m_cancelButton) return;
        Close(true, m_params);
        return;
    }
    // Every other button, confirm included, counts as an answer and passes false.
    Close(false, m_params);
}

}  // namespace Corvane
