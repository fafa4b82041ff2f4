#pragma once
// One slot of the emote picker: the icon of one equipped emote; a tap reports its id.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace Corvane {

class EmotePanelElement final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Elements/Match/EmotePanelElement";
    using Callback = std::function<void(const std::string&)>;

    static EmotePanelElement* Create(Engine::Node& parent, Callback callback);
    void Init(Callback callback);
    // Shows the emote's icon; an empty id or one the catalogue lacks hides the slot.
    void Load(const std::string& id);
    void OnButtonClicked();

    const std::string& emoteID() const { return m_emoteID; }
    Engine::RawImage* icon() const { return m_icon.get(); }

private:
    Engine::Ref<Engine::RawImage> m_icon;
    Callback m_callback;
    std::string m_emoteID;
};

}  // namespace Corvane
