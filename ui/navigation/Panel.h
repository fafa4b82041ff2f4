#pragma once
// A section of UI inside a screen or popup (a tab, the store's list) that its owner drives: the owner
// registers its own click handler, initialises the panel once and shows, refreshes and hides it as its
// own state changes. Panels raise no events.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "ui/navigation/Params.h"

namespace Corvane {

class Panel : public Engine::Component {
public:
    using ButtonHandler = std::function<void(const std::string& name)>;

    template <class T>
    static T GetParam(const Params& param, std::string_view key, T defaultValue) {
        return Params::Get<T>(param, key, std::move(defaultValue));
    }

    virtual void Init() {}
    virtual void Show(const Params& param) { (void)param; }
    virtual void Hide() {}
    virtual void Refresh() {}
    // Every button under the panel, inactive ones too, reports its object name to `buttonHandler`.
    // Buttons made later are not bound; registering twice makes every click arrive twice.
    virtual void RegisterButtons(ButtonHandler buttonHandler);
    // The owner's handler asks this before acting: no popup open and the busy overlay not up.
    virtual bool IsInputEnabled() const;
};

}  // namespace Corvane
