/*
 * Fills the nickname field when the popup opens, replaces its text with generated proposals on
 * request and stores the chosen name once it passes the checks. OnInit binds the views, and the
 * later methods test them for null before use. The profile holds the current name, while
 * m_lastGenerated keeps the latest proposal so that Choose can report a name as random or custom.
 */
#include "screens/NicknameSelectionPopup.h"

#include <vector>

#include "ai/NicknameGenerator.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "foundation/AnalyticsManager.h"
#include "foundation/CensorshipManager.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

// The range stops at 0x200A, so a zero-width space (0x200B) is not trimmed. Tabs and line breaks
// count here and as controls: trimmed at the ends, refused inside a name.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// C0 and C1 controls and DEL: line breaks, tabs and the like have no place in a name.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

std::string NicknameSelectionPopup::Trim(std::string_view text) {
    // Works on code points because white space such as 0xA0 takes several bytes in UTF-8. For " Al
    // " begin ends at 1 and end at 3, which leaves "Al"; text of white space alone gives an empty
    // string.
    std::u32string points = Engine::Utf8::ToCodePoints(text);
    std::size_t begin = 0;
    std::size_t end = points.size();
    while (begin < end && IsWhiteSpace(points[begin])) ++begin;
    while (end > begin && IsWhiteSpace(points[end - 1])) --end;
    return Engine::Utf8::FromCodePoints(std::u32string_view(points).substr(begin, end - begin));
}

void NicknameSelectionPopup::OnInit() {
    Engine::Node* root = &node();
    Utils::BindObject(m_closeButton, CLOSE_BUTTON, root);
    Utils::BindComponent(m_nicknameInput, "NicknameInput", root);
    Utils::BindObject(m_generateButton, GENERATE_BUTTON, root);
}

void NicknameSelectionPopup::OnShow(const Params& param) {
    (void)param;
    if (m_nicknameInput) m_nicknameInput->SetCharacterLimit(NICKNAME_LENGTH_MAX);
    ProfilePlayer& player = Profile::instance().player();
    if (player.nickname().empty()) {
        // Kept in memory only: the player who closes the popup still has a name for the next match.
        player.SetNickname(NicknameGenerator::Generate());
        m_lastGenerated = player.nickname();
    }
    if (m_nicknameInput) m_nicknameInput->SetText(player.nickname());
}

void NicknameSelectionPopup::OnBackKey() {
    if (m_closeButton && m_closeButton->activeSelf()) PressOnBackKeyUp(CLOSE_BUTTON);
}

void NicknameSelectionPopup::OnUpdate() {
    // The proposal button makes way while the player types.
    const bool editing = m_nicknameInput && m_nicknameInput->isFocused();
    // Equality means the button is in the wrong state, shown while typing or hidden otherwise, so
    // SetActive runs only on a change.
    if (m_generateButton && m_generateButton->activeSelf() == editing) m_generateButton->SetActive(!editing);
}

void NicknameSelectionPopup::OnButtonClicked(const std::string& name) {
    if (name == GENERATE_BUTTON) {
        if (!m_nicknameInput) return;
        m_nicknameInput->SetText(NicknameGenerator::Generate());
        // Reads the text back from the field, so Choose compares against what the field really
        // holds.
        m_lastGenerated = m_nicknameInput->text();
    } else if (name == CHOOSE_BUTTON) {
        Choose();
    } else if (name == CLOSE_BUTTON) {
        Close(true);
    }
}

void NicknameSelectionPopup::Choose() {
    // Without a field the text is empty and fails the minimum length, so nothing is stored.
    const std::string chosen = Trim(m_nicknameInput ? m_nicknameInput->text() : std::string());
    ProfilePlayer& player = Profile::instance().player();
    if (IsValidNickname(chosen) && chosen != player.nickname()) {
        player.SetNickname(chosen);
        Profile::instance().Save();
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->ReportEvent("nameChanged", "newName", chosen, "nameType",
                                                    std::string(chosen == m_lastGenerated ? "random" : "custom"));
    }
    // Also reached after a refused or unchanged name, so false does not prove that a name was
    // stored.
    Close(false);
}

bool NicknameSelectionPopup::IsValidNickname(std::string_view text) const {
    const std::u32string points = Engine::Utf8::ToCodePoints(text);
    const auto length = static_cast<int>(points.size());
    // Counts code points, not bytes: "Zoé" is 3 long though it takes 4 bytes precomposed.
    if (length < NICKNAME_LENGTH_MIN || length > NICKNAME_LENGTH_MAX) return false;
    for (char32_t c : points)
        if (IsControl(c) || c == Engine::Utf8::REPLACEMENT) return false;
    // Without a label or font the glyph check is skipped.
    const Engine::Text* label = m_nicknameInput ? m_nicknameInput->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (label && label->font() && !label->font()->HasCharacters(text, true)) return false;
    const CensorshipManager* censorship = CensorshipManager::instance.get();
    return !censorship || censorship->IsValidText(text, false);
}

}  // namespace Corvane
