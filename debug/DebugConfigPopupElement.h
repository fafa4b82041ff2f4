#pragma once
// One row of the configuration page: a raw configuration entry's dotted key over its compact JSON text in
// an input field. When editing ends the typed text is read as a JSON value and replaces the raw entry
// (which also drops every typed value and override the store holds); text that is no value changes nothing.
// A scene component of its own, not a debug control: the page's refresh does not reach it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Json.h"

namespace Corvane {

class DebugConfigPopupElement final : public Engine::Component {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/DebugConfigPopupElement";

    // The row for `key` under `parent`; null (with a warning) when the template is missing.
    static DebugConfigPopupElement* Create(Engine::Transform* parent, const std::string& key, bool isTop,
                                           bool isBottom);

    // How typed text reads as a value: JSON as it stands; a bare true, false or null in any letter case;
    // a decimal number of the invariant culture; any other bare word as text; nothing typed as the empty
    // text. None for text that starts JSON and does not finish it ("{", "[1,", "\"a").
    static std::optional<Json> ParseEnteredText(std::string_view text);

    void Init(const std::string& key, bool isTop, bool isBottom);

    const std::string& key() const { return m_key; }
    void SetKey(std::string value) { m_key = std::move(value); }
    void SetIsTop(bool value);
    void SetIsBottom(bool value);
    Engine::InputField* inputField() const { return m_inputField.get(); }

    // End of editing: the parsed text replaces the raw entry; the field keeps what was typed.
    void OnInputChanged(const std::string& text);

private:
    std::string m_key;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::InputField> m_inputField;
    Engine::Ref<Engine::Node> m_topFlat;
    Engine::Ref<Engine::Node> m_topRound;
    Engine::Ref<Engine::Node> m_bottomFlat;
    Engine::Ref<Engine::Node> m_bottomRound;
};

}  // namespace Corvane
