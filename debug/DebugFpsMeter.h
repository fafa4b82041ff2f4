#pragma once
// The frame-rate meter of the debug menu's "General" page: the frames shown per second of real time,
// counted over each `interval` and written into its text ("60 FPS"). It lives at the top of the scene,
// not under the debug page, and keeps running after the menu closes until it is switched off.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Corvane {

class DebugFpsMeter final : public Engine::Component {
public:
    void LoadFields(const Engine::Fields& fields) override;

    // The last figure shown, 0 before the first interval has passed.
    int framesPerSecond() const { return m_framesPerSecond; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string m_textPath = "Text";
    float m_interval = 0.5f;
    Engine::Ref<Engine::Text> m_text;
    int m_frames = 0;
    float m_elapsed = 0.0f;
    int m_framesPerSecond = 0;
};

}  // namespace Corvane
