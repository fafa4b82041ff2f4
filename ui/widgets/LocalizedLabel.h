#pragma once
// What the two localised labels share: a string id (the label's authored text when none is set), looked up
// in the current language at the start, whenever the label is enabled, on every language change while it
// is enabled and, when asked, every frame. A missing id, label, table entry or string service leaves the
// label's text as it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Corvane {

class LocalizedLabel : public Engine::Component {
public:
    const std::string& stringID() const { return m_stringID; }
    void SetStringID(std::string id) { m_stringID = std::move(id); }
    bool refreshOnUpdate() const { return m_refreshOnUpdate; }
    void SetRefreshOnUpdate(bool value) { m_refreshOnUpdate = value; }
    Engine::Text* label() const { return m_label.get(); }

    // Shows the id's text in the current language.
    void Refresh();
    // Authoring: takes the label's current text as the id.
    void CopyIDFromLabel();
    // Authoring preview outside play: a temporary string service on this node, started, asked for the id's
    // text and removed again in every case. A failure is logged as an error.
    void SetString();

    // Fields: "stringID", "refreshOnUpdate".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::string m_stringID;
    bool m_refreshOnUpdate = false;
    Engine::Ref<Engine::Text> m_label;
    Engine::Subscription m_languageChanged;
};

}  // namespace Corvane
