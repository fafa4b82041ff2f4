#pragma once
// One text on several styled labels at once (a booster's name on its card and its shadow, a score on its
// outline copies). Without labels set in the file, the first use takes every label of the node and its
// descendants, inactive ones included, and keeps that list.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Corvane {

class TextGroup final : public Engine::Component {
public:
    // The first label's text; none when there is no label or it is gone.
    std::optional<std::string> text();
    // Sets the text of every label that still exists.
    void SetText(const std::string& value);

    const std::vector<Engine::Ref<Engine::Text>>& texts();
    void SetTexts(std::vector<Engine::Ref<Engine::Text>> texts);

    // Fields: "texts" (a list of node paths).
    void LoadFields(const Engine::Fields& fields) override;

private:
    std::vector<Engine::Ref<Engine::Text>> m_texts;
    std::vector<std::string> m_paths;
    bool m_collected = false;
};

}  // namespace Corvane
