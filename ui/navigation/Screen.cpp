/*
 * Wraps the hooks a screen overrides in fixed steps, so that setup, activation and the static
 * events keep the same order for each screen that leaves these methods as they are.
 */
#include "ui/navigation/Screen.h"

#include "engine/core/Node.h"
#include "ui/navigation/NamedButtons.h"
#include "ui/navigation/NavigationInput.h"

namespace Corvane {

void Screen::Init() {
    m_canvas = GetComponent<Engine::Canvas>();
    BindNamedButtons(
        node(), [this](const std::string& name) { OnClick(name); }, this);
    OnInit();
    // Set last, so initialized() still reads false inside OnInit and stays false if OnInit throws.
    m_initialized = true;
}

void Screen::Show(const Params& param) {
    OnShow(param);
    node().SetActive(true);
    RaiseOnScreenShown();
}

void Screen::Hide() {
    OnHide();
    node().SetActive(false);
    RaiseOnScreenHidden();
}

bool Screen::IsInputEnabled() const {
    return NavigationInput::IsEnabled();
}

void Screen::OnClick(const std::string& name) {
    OnButtonClicked(name);
    RaiseOnScreenButtonClicked(name);
}

}  // namespace Corvane
