#pragma once
// The language popup ("languageSelection"), opened from the settings: every language of the localisation
// index in index order, each under its own name, the current one marked. A tap switches the game's
// language at once (every localised label redraws), stores it in the profile and leaves the popup open;
// any button of the popup itself closes it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/LanguageSelectionPopupElement.h"
#include "ui/navigation/Popup.h"

namespace Corvane {

class LanguageSelectionPopup final : public Popup {
public:
    void OnInit() override;
    void OnShow(const Params& param) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    // Marks the element of the current language, and only it.
    void Refresh();
    void OnLanguageSelected(const std::string& languageID);
    // Moves the list so that `target` shows at its top.
    void ScrollToElement(const LanguageSelectionPopupElement& target);

    const std::vector<LanguageSelectionPopupElement*>& elements() const { return m_elements; }

private:
    Engine::Ref<Engine::RectTransform> m_buttonsContent;
    Engine::Ref<Engine::ScrollRect> m_scrollView;
    std::vector<LanguageSelectionPopupElement*> m_elements;
};

}  // namespace Corvane
