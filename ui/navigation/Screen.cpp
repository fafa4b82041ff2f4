#include "ui/navigation/Screen.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/navigation/NavigationInput.h"

namespace Corvane {

void Screen::Init() {
    m_canvas = GetComponent<Engine::Canvas>();
    for (Engine::Button* button : node().GetComponentsInChildren<Engine::Button>(true)) {
        Engine::Ref<Screen> self = this;
        std::string name = button->node().name();
        button->onClick.AddListener([self, name] {
            if (Screen* screen = self.get()) screen->OnClick(name);
        });
    }
    OnInit();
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
