#pragma once
// A block heading of a debug page: its text in capitals.
#include <string>

#include "debug/DebugControl.h"
#include "engine/ui/Text.h"

namespace Corvane {

class DebugHeaderControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugHeaderControl";

    static DebugHeaderControl* Create(Engine::Transform* parent, const std::string& text);
    bool Init(const std::string& text);

    Engine::Text* text() const { return m_text.get(); }

private:
    Engine::Ref<Engine::Text> m_text;
};

}  // namespace Corvane
