#include "debug/DebugFpsMeter.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/Utils.h"

namespace Corvane {

void DebugFpsMeter::LoadFields(const Engine::Fields& fields) {
    fields.Read("text", m_textPath);
    fields.Read("interval", m_interval);
    if (!(m_interval > 0.0f)) m_interval = 0.5f;
}

void DebugFpsMeter::Awake() {
    Utils::BindComponent(m_text, m_textPath, &node());
}

void DebugFpsMeter::OnEnable() {
    // A meter switched on again starts a new count rather than averaging over the time it was off.
    m_frames = 0;
    m_elapsed = 0.0f;
}

void DebugFpsMeter::Update() {
    m_frames += 1;
    m_elapsed += Engine::Time::unscaledDeltaTime();
    if (m_elapsed < m_interval) return;
    m_framesPerSecond = static_cast<int>(std::lround(m_frames / m_elapsed));
    m_frames = 0;
    m_elapsed = 0.0f;
    if (m_text) m_text->SetText(std::to_string(m_framesPerSecond) + " FPS");
}

}  // namespace Corvane
