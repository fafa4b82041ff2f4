/*
 * Finds the loader in its own scene once, then copies the loader's progress into the fill image on
 * each frame. The loader is held through a reference that reads as null once it is gone, and both
 * that case and a loader never found give a full bar.
 */
#include "boot/LoadingUI.h"

#include "boot/Loader.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/Utils.h"

namespace Corvane {

void LoadingUI::Awake() {
    // The loader of this bar's own scene.
    if (Engine::Scene* scene = node().scene()) {
        for (Engine::Node* root : scene->roots()) {
            if (Loader* loader = root->GetComponentInChildren<Loader>(true)) {
                // The search stops at the first root that has a loader at or below it.
                m_loader = loader;
                break;
            }
        }
    }
    if (!m_loader) Engine::Log::Warning("[LoadingUI] no Loader in the boot scene; the bar shows full");
    Utils::BindComponent(m_progressContainer, PROGRESS_CONTAINER, &node());
    Utils::BindComponent(m_progressFill, PROGRESS_FILL, &node());
}

void LoadingUI::Start() {
    // Sets the baseline for the timer, so that it counts from here and not from process start.
    m_lastUpdateTime = Engine::Time::realtimeSinceStartup();
    m_state = State::PROGRESS_SHOWING;
    if (Engine::CanvasGroup* container = m_progressContainer.get()) container->SetAlpha(1.0f);
    ShowProgress();
}

void LoadingUI::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    m_timer += now - m_lastUpdateTime;
    m_lastUpdateTime = now;
    if (m_state == State::PROGRESS_SHOWING) ShowProgress();
}

// Does nothing without a fill image, so a scene lacking that node still boots, only without a
// moving bar.
void LoadingUI::ShowProgress() {
    Engine::Image* fill = m_progressFill.get();
    if (!fill) return;
    // The loader removes itself when the game is up: from then on the bar is full, not stale.
    const Loader* loader = m_loader.get();
    fill->SetFillAmount(loader ? loader->progress() : 1.0f);
}

}  // namespace Corvane
