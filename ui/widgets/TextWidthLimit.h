#pragma once
// Cuts a label that is wider than `maxWidth` and ends it with "…": characters go from the end until the rest
// plus the ellipsis is narrower than the limit. A text set by anybody else is measured and cut on the same
// frame, after the frame's updates; a text that fits is left alone.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Corvane {

class TextWidthLimit final : public Engine::Component {
public:
    static constexpr const char* ELLIPSIS = "\u2026";

    float maxWidth() const { return m_maxWidth; }
    // Measures again at once when the label is already known.
    void SetMaxWidth(float value);
    // Cuts the cached text to fit, when it does not.
    void Refresh();

    float ellipsisWidth() const { return m_ellipsisWidth; }
    const std::optional<std::string>& cachedString() const { return m_cachedString; }

    // Fields: "maxWidth".
    void LoadFields(const Engine::Fields& fields) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float m_maxWidth = 500.0f;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    std::optional<std::string> m_cachedString;
    float m_ellipsisWidth = 0.0f;
};

}  // namespace Corvane
