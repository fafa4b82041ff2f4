#pragma once
// A one-line (or multi-line) text field. Pressing it (or ActivateInputField) gives it the focus: it
// opens the on-screen keyboard on devices that have one and takes the frame's typed text, keeping only
// the characters its content type allows, up to its character limit (counted in characters, 0 for
// none). Backspace removes the last character. Return (or the keyboard's done key) submits a one-line
// field: onSubmit, then the end of the edit. Losing the focus (pressing elsewhere,
// DeactivateInputField) ends the edit with onEndEdit. The label shows the text (dots for passwords) and
// the placeholder shows while the text is empty.
//
// File fields ("InputField"): those of every selectable, plus "text", "characterLimit", "contentType"
// ("Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric", "Name",
// "EmailAddress", "Password", "Pin", "Custom"), "lineType" ("SingleLine", "MultiLineSubmit",
// "MultiLineNewline"), "keyboardType" ("Default", "ASCIICapable", "NumbersAndPunctuation", "URL",
// "NumberPad", "PhonePad", "NamePhonePad", "EmailAddress", "Social", "Search", "DecimalPad"), "readOnly",
// "textComponent" and "placeholder" (node paths).
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Text;

class InputField : public Selectable {
public:
    enum class ContentType {
        STANDARD,
        AUTOCORRECTED,
        INTEGER_NUMBER,
        DECIMAL_NUMBER,
        ALPHANUMERIC,
        NAME,
        EMAIL_ADDRESS,
        PASSWORD,
        PIN,
        CUSTOM
    };
    enum class LineType { SINGLE_LINE, MULTI_LINE_SUBMIT, MULTI_LINE_NEWLINE };
    using KeyboardType = TouchScreenKeyboard::Type;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return m_text; }
    // Sets the text, cut to the character limit (telling the change).
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }
    int characterLimit() const { return m_characterLimit; }
    // Also cuts the current text.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    // Also picks the keyboard of that kind (numbers for numbers, e-mail for addresses...).
    void SetContentType(ContentType type);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type) { m_lineType = type; }
    KeyboardType keyboardType() const { return m_keyboardType; }
    void SetKeyboardType(KeyboardType type) { m_keyboardType = type; }
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    bool multiLine() const { return m_lineType != LineType::SINGLE_LINE; }

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* graphic);

    // True while the field takes typed text.
    bool isFocused() const { return m_focused; }
    bool wasCanceled() const { return m_wasCanceled; }
    void ActivateInputField();
    void DeactivateInputField();

    // Whether a character may join the text (the content type's rule).
    bool IsValidCharacter(char32_t c, std::u32string_view before) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void LoadFields(const Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string_view value, bool notify);
    void Append(std::string_view typed);
    void Backspace();
    void Submit();
    void UpdateLabel();
    void Resolve() const;

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::STANDARD;
    LineType m_lineType = LineType::SINGLE_LINE;
    KeyboardType m_keyboardType = KeyboardType::DEFAULT;
    bool m_readOnly = false;
    bool m_focused = false;
    bool m_wasCanceled = false;
    bool m_keyboardOpened = false;
    mutable Ref<Text> m_textComponent;
    mutable Ref<Graphic> m_placeholder;
    std::string m_textComponentPath;
    std::string m_placeholderPath;
    mutable bool m_resolved = false;
};

}  // namespace Engine
