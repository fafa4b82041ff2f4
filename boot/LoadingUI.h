#pragma once
// The loading bar of the boot scene: the loader's progress as the fill of a filled image, every frame,
// for as long as the boot scene lives. Once the loader has removed itself the bar stays full.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Corvane {

class Loader;

class LoadingUI final : public Engine::Component {
public:
    enum class State { PROGRESS_SHOWING = 0, DONE = 1 };  // DONE is never entered

    static constexpr const char* PROGRESS_CONTAINER = "ProgressContainer";
    static constexpr const char* PROGRESS_FILL = "ProgressFill";

    State state() const { return m_state; }
    // Real seconds since the bar started.
    double timer() const { return m_timer; }
    Loader* loader() const { return m_loader.get(); }
    Engine::Image* progressFill() const { return m_progressFill.get(); }

protected:
    void Awake() override;   // finds the scene's loader and binds the container and the fill
    void Start() override;   // shows the bar at the loader's progress
    void Update() override;  // follows it

private:
    void ShowProgress();

    State m_state = State::PROGRESS_SHOWING;
    double m_timer = 0.0;
    double m_lastUpdateTime = 0.0;
    Engine::Ref<Loader> m_loader;
    Engine::Ref<Engine::CanvasGroup> m_progressContainer;
    Engine::Ref<Engine::Image> m_progressFill;
};

}  // namespace Corvane
