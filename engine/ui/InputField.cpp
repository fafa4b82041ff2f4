/*
 * Edits a line of text while focused and mirrors it into a label and a placeholder. Update passes
 * the frame's typed text to Append, which filters it and hands the result to Set; Set cuts it to
 * the limit, stores it, refreshes the label and tells the listeners. Submit fires onSubmit and
 * then ends the edit through DeactivateInputField, which fires onEndEdit. The focus flag guards
 * both, so ending an edit twice has no effect.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiReference.h"

namespace Engine {
namespace {

const char* const CONTENT_TYPES[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                     "Name",     "EmailAddress",  "Password",      "Pin",           "Custom"};
const char* const LINE_TYPES[] = {"SingleLine", "MultiLineSubmit", "MultiLineNewline"};
const char* const KEYBOARD_TYPES[] = {"Default",   "ASCIICapable", "NumbersAndPunctuation", "URL",    "NumberPad",
                                      "PhonePad",  "NamePhonePad", "EmailAddress",          "Social", "Search",
                                      "DecimalPad"};

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Looks the two paths up on first use. The flag is set before the lookup, so a path that finds
// nothing is not tried again until LoadFields clears the flag.
void InputField::Resolve() const {
    if (m_resolved) return;
    m_resolved = true;
    if (!m_textComponentPath.empty())
        m_textComponent = UiReference::ResolveComponent<Text>(node(), m_textComponentPath);
    if (!m_placeholderPath.empty()) m_placeholder = UiReference::ResolveComponent<Graphic>(node(), m_placeholderPath);
}

Text* InputField::textComponent() const {
    Resolve();
    return m_textComponent.get();
}

void InputField::SetTextComponent(Text* text) {
    // Resolving first uses up the pending lookup; otherwise the next getter call could replace
    // this component with the one named by the path.
    Resolve();
    m_textComponent = text;
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    Resolve();
    return m_placeholder.get();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    Resolve();
    m_placeholder = graphic;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    // Runs the current text through Set again to cut it; onValueChanged fires only if something
    // was cut off.
    Set(m_text, true);
}

void InputField::SetContentType(ContentType type) {
    m_contentType = type;
    switch (type) {
        case ContentType::INTEGER_NUMBER:
        case ContentType::PIN:
            m_keyboardType = KeyboardType::NUMBER_PAD;
            break;
        case ContentType::DECIMAL_NUMBER:
            m_keyboardType = KeyboardType::NUMBERS_AND_PUNCTUATION;
            break;
        case ContentType::ALPHANUMERIC:
            m_keyboardType = KeyboardType::ASCII_CAPABLE;
            break;
        case ContentType::EMAIL_ADDRESS:
            m_keyboardType = KeyboardType::EMAIL_ADDRESS;
            break;
        case ContentType::STANDARD:
        case ContentType::AUTOCORRECTED:
        case ContentType::NAME:
        case ContentType::PASSWORD:
            m_keyboardType = KeyboardType::DEFAULT;
            break;
        case ContentType::CUSTOM:
            // A custom field keeps the keyboard it already has.
            break;
    }
}

// The answer depends on the characters already there: for a decimal number "-1.5" passes one
// character at a time, but a second "." or a "-" after a digit is refused.
bool InputField::IsValidCharacter(char32_t c, std::u32string_view before) const {
    if (c == '\n' || c == '\r') return m_lineType == LineType::MULTI_LINE_NEWLINE;
    // Refuses the remaining control characters, tab included, for all content types.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_contentType) {
        case ContentType::INTEGER_NUMBER:
            return IsDigit(c) || (c == '-' && before.empty());
        case ContentType::DECIMAL_NUMBER:
            return IsDigit(c) || (c == '-' && before.empty()) ||
                   (c == '.' && before.find(U'.') == std::u32string_view::npos);
        case ContentType::PIN:
            return IsDigit(c);
        case ContentType::ALPHANUMERIC:
            return IsAsciiLetter(c) || IsDigit(c);
        case ContentType::NAME:
            // Everything from U+00C0 up passes, which lets in accented Latin letters and other
            // scripts.
            return IsAsciiLetter(c) || c >= 0xC0 || c == ' ' || c == '\'' || c == '-';
        case ContentType::EMAIL_ADDRESS: {
            static const std::u32string_view allowed = U"!#$%&'*+-/=?^_`{|}~.";
            if (c == '@') return before.find(U'@') == std::u32string_view::npos;
            return IsAsciiLetter(c) || IsDigit(c) || allowed.find(c) != std::u32string_view::npos;
        }
        default:
            return true;
    }
}

// Cuts by code points, not bytes, so no UTF-8 sequence is split: a limit of 3 turns "héllo" into
// "hél", which is 4 bytes. It applies the limit but not IsValidCharacter, so text set by code may
// hold characters that typing would refuse.
void InputField::Set(std::string_view value, bool notify) {
    // The value may be a view of m_text itself, as from SetCharacterLimit, so it is converted
    // before m_text is replaced.
    std::u32string chars = Utf8::ToCodePoints(value);
    if (m_characterLimit > 0 && static_cast<int>(chars.size()) > m_characterLimit) chars.resize(m_characterLimit);
    std::string cut = Utf8::FromCodePoints(chars);
    if (cut == m_text) {
        UpdateLabel();
        return;
    }
    m_text = std::move(cut);
    UpdateLabel();
    // Comes after the label's update, so listeners find the label already showing the new text.
    if (notify) onValueChanged.Invoke(m_text);
}

// Works on a copy and stores it once, so a frame with several typed characters raises at most one
// onValueChanged. A character typed and erased within the same frame raises none, as Set finds the
// text unchanged.
void InputField::Append(std::string_view typed) {
    std::u32string chars = Utf8::ToCodePoints(m_text);
    bool changed = false;
    for (char32_t c : Utf8::ToCodePoints(typed)) {
        if (c == '\b') {
            if (!chars.empty()) {
                chars.pop_back();
                changed = true;
            }
            continue;
        }
        if ((c == '\n' || c == '\r') && m_lineType != LineType::MULTI_LINE_NEWLINE) {
            // Stores what came before the line break so that Submit sees it. The rest is dropped:
            // "ab" and "cd" around a break submit "ab" alone.
            if (changed) Set(Utf8::FromCodePoints(chars), true);
            Submit();
            return;
        }
        // Skips instead of stopping, since a backspace or line break later in the same input must
        // still work on a full field.
        if (m_characterLimit > 0 && static_cast<int>(chars.size()) >= m_characterLimit) continue;
        if (!IsValidCharacter(c, chars)) continue;
        chars.push_back(c);
        changed = true;
    }
    if (changed) Set(Utf8::FromCodePoints(chars), true);
}

void InputField::Backspace() {
    std::u32string chars = Utf8::ToCodePoints(m_text);
    if (chars.empty()) return;
    // Removes one code point, so a combining accent goes separately from its letter.
    chars.pop_back();
    Set(Utf8::FromCodePoints(chars), true);
}

void InputField::Submit() {
    if (!m_focused) return;
    // A copy, because a listener may call SetText while the others are still to be told. If one
    // clears the text here, onEndEdit reports the cleared text.
    std::string text = m_text;
    onSubmit.Invoke(text);
    DeactivateInputField();
}

void InputField::ActivateInputField() {
    if (m_focused || m_readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    m_focused = true;
    m_wasCanceled = false;
    m_keyboardOpened = false;
    if (TouchScreenKeyboard::isSupported()) {
        TouchScreenKeyboard::Open(m_keyboardType);
        // Update and DeactivateInputField look at the on-screen keyboard only while this is set,
        // so hardware typing works without one.
        m_keyboardOpened = true;
    }
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the listeners and the event system are called: deselecting the node can come
    // back here through OnDeselect, and that second call must return at once.
    m_focused = false;
    if (m_keyboardOpened) {
        m_keyboardOpened = false;
        if (TouchScreenKeyboard::visible()) TouchScreenKeyboard::Close();
    }
    UpdateLabel();
    std::string text = m_text;
    onEndEdit.Invoke(text);
    // Gives up the selection only if this node still holds it, so one that has moved elsewhere is
    // kept.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedNode() == &node())
        es->SetSelectedNode(nullptr);
}

// Masks passwords and pins with one asterisk per code point, not per byte, so the label shows the
// number of characters typed.
void InputField::UpdateLabel() {
    if (Text* label = textComponent()) {
        std::string shown = m_text;
        if (m_contentType == ContentType::PASSWORD || m_contentType == ContentType::PIN)
            shown.assign(Utf8::CodePointLength(m_text), '*');
        // What a player typed is shown as typed, never read as markup.
        label->SetText(label->supportRichText() ? RichText::Escape(shown) : shown);
    }
    if (Graphic* p = placeholder()) p->SetEnabled(m_text.empty());
}

void InputField::Update() {
    if (!m_focused) return;
    if (m_keyboardOpened && TouchScreenKeyboard::status() != TouchScreenKeyboard::Status::VISIBLE) {
        TouchScreenKeyboard::Status status = TouchScreenKeyboard::status();
        // The keyboard has already gone, so DeactivateInputField must not try to close it.
        m_keyboardOpened = false;
        if (status == TouchScreenKeyboard::Status::DONE) {
            Submit();
            return;
        }
        // Set before the edit ends, so that onEndEdit listeners can tell a cancel from a normal
        // end.
        if (status == TouchScreenKeyboard::Status::CANCELED) m_wasCanceled = true;
        DeactivateInputField();
        return;
    }
    const std::string& typed = TextInput::inputString();
    if (!typed.empty()) Append(typed);
    // Append may have submitted on a typed line break; going on would let the keys below change
    // text that was already handed over.
    if (!m_focused) return;
    if (Input::GetKeyDown(KeyCode::BACKSPACE)) Backspace();
    if (Input::GetKeyDown(KeyCode::RETURN) && m_lineType != LineType::MULTI_LINE_NEWLINE) Submit();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::LEFT) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // Pressing the field may already have given it the focus; the call then does nothing.
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Shows text that LoadFields stored without touching the label.
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends a running edit, so switching the field off also fires onEndEdit and closes its
    // keyboard.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LoadFields(const Fields& fields) {
    Selectable::LoadFields(fields);
    fields.Read("characterLimit", m_characterLimit);
    if (m_characterLimit < 0) m_characterLimit = 0;
    ContentType type = m_contentType;
    fields.ReadEnum("contentType", type, CONTENT_TYPES);
    // Picks a matching keyboard, so it has to run before "keyboardType" is read; a keyboard named
    // in the file then wins.
    if (type != m_contentType) SetContentType(type);
    fields.ReadEnum("lineType", m_lineType, LINE_TYPES);
    fields.ReadEnum("keyboardType", m_keyboardType, KEYBOARD_TYPES);
    fields.Read("readOnly", m_readOnly);
    fields.Read("textComponent", m_textComponentPath);
    fields.Read("placeholder", m_placeholderPath);
    // The paths may have changed, so the next getter looks them up anew.
    m_resolved = false;
    std::string text = m_text;
    fields.Read("text", text);
    // Cuts to the limit as Set does, but raises no event and leaves the label alone.
    std::u32string chars = Utf8::ToCodePoints(text);
    if (m_characterLimit > 0 && static_cast<int>(chars.size()) > m_characterLimit) chars.resize(m_characterLimit);
    m_text = Utf8::FromCodePoints(chars);
}

}  // namespace Engine
