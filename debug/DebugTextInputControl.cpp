/*
 * Ties a prefab row's title and input field to three optional callbacks: a getter, a setter and an
 * enabled test. Create passes them through Build to Init, which finds the parts, fills them and
 * listens for submit. After that Update pulls the getter's value and the enabled state into the
 * field, while typed text travels the other way through the submit listener alone.
 */
#include "debug/DebugTextInputControl.h"

#include "engine/core/Node.h"

namespace Corvane {

DebugTextInputControl* DebugTextInputControl::Create(Engine::Transform* parent, const std::string& title,
                                                     const std::string& text, const std::string& placeholder,
                                                     GetValue getValue, SetValue setValue, IsEnabled isEnabled,
                                                     Style style, bool isTop, bool isBottom) {
    // A row without a title is built under its text instead. The lambda moves the callbacks out of
    // the captured parameters, so it can serve only one Init.
    return Build<DebugTextInputControl>(
        PREFAB_PATH, parent, title.empty() ? text : title, [&](DebugTextInputControl& c) {
            return c.Init(title, text, placeholder, std::move(getValue), std::move(setValue), std::move(isEnabled),
                          style, isTop, isBottom);
        });
}

DebugTextInputControl* DebugTextInputControl::Create(Engine::Transform* parent, const std::string& title,
                                                     const std::string& placeholder, GetValue getValue,
                                                     SetValue setValue, Style style, bool isTop, bool isBottom) {
    return Create(parent, title, std::string(), placeholder, std::move(getValue), std::move(setValue), IsEnabled(),
                  style, isTop, isBottom);
}

Engine::InputField::KeyboardType DebugTextInputControl::KeyboardFor(Style style) {
    using Keyboard = Engine::InputField::KeyboardType;
    switch (style) {
        case Style::URL:
            return Keyboard::URL;
        case Style::EMAIL:
            return Keyboard::EMAIL_ADDRESS;
        case Style::NUMBERS:
            return Keyboard::NUMBER_PAD;
        case Style::PHONE:
            return Keyboard::PHONE_PAD;
        case Style::NORMAL:
            break;
    }
    // Reached by NORMAL, and by a number cast to Style that matches no case.
    return Keyboard::DEFAULT;
}

bool DebugTextInputControl::Init(const std::string& title, const std::string& text, const std::string& placeholder,
                                 GetValue getValue, SetValue setValue, IsEnabled isEnabled, Style style, bool isTop,
                                 bool isBottom) {
    m_getValue = std::move(getValue);
    m_setValue = std::move(setValue);
    m_isEnabled = std::move(isEnabled);
    m_title = RequireComponent<Engine::Text>(node(), "Title");
    m_inputField = RequireComponent<Engine::InputField>(node(), "InputField");
    // A missing part ends Init before the listener is added, so m_submitListener stays empty and
    // OnDestroy has nothing to remove.
    if (!m_title || !m_inputField || !m_ends.Bind(node())) return false;

    m_title->SetText(title);
    // The fixed text counts only without a getter; with one, the getter's value wins from the
    // start.
    m_inputField->SetTextWithoutNotify(m_getValue ? m_getValue() : text);
    if (auto* shown = dynamic_cast<Engine::Text*>(m_inputField->placeholder())) shown->SetText(placeholder);
    m_inputField->SetKeyboardType(KeyboardFor(style));
    m_submitListener = m_inputField->onSubmit.AddListener([this](const std::string& typed) {
        if (m_setValue) m_setValue(typed);
    });
    if (m_isEnabled) m_inputField->SetInteractable(m_isEnabled());
    m_ends.Apply(isTop, isBottom);
    return true;
}

void DebugTextInputControl::Refresh() {
    // Unlike Update, this writes even while the field has focus, so a refresh replaces half-typed
    // text.
    if (m_getValue && m_inputField) m_inputField->SetTextWithoutNotify(m_getValue());
}

void DebugTextInputControl::Update() {
    if (!m_inputField) return;
    if (m_isEnabled) m_inputField->SetInteractable(m_isEnabled());
    // The focus test keeps the getter's old value from overwriting what is being typed. After an
    // edit that ends without a submit, the next update puts the getter's value back.
    if (m_getValue && !m_inputField->isFocused()) {
        std::string value = m_getValue();
        // Rewritten only when it differs, so an unchanged value costs no relayout of the label.
        if (value != m_inputField->text()) m_inputField->SetTextWithoutNotify(value);
    }
}

void DebugTextInputControl::OnDestroy() {
    // The listener captures this, so it has to leave the field before the control goes.
    if (m_inputField && m_submitListener) m_inputField->onSubmit.RemoveListener(*m_submitListener);
    m_submitListener.reset();
}

}  // namespace Corvane
