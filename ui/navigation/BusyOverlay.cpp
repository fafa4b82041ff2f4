#include "ui/navigation/BusyOverlay.h"

#include "engine/platform/Application.h"
#include "foundation/Utils.h"

namespace Corvane {

void BusyOverlay::Awake() {
    Utils::BindObject(m_spinner, "Spinner", &node());
    // Only iOS shows a spinner of its own here; elsewhere the platform's purchase sheet says enough.
    if (m_spinner && Engine::Application::platform() != "iOS") m_spinner->SetActive(false);
    m_canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (m_canvasGroup) m_canvasGroup->SetAlpha(1.0f);
    node().SetActive(false);
    instance = this;
}

}  // namespace Corvane
