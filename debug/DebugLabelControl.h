#pragma once
// A read-only row: a title on the left and a value on the right. With a getter the value is live (read
// again every frame). A long press copies what the row shows to the clipboard and flashes a small toast.
//
// Layout: the row's content is 680 units wide with 60 between title and value. A title wider than 520 is
// cut to 520 with "…" (a title-only row may use the whole 680); the value gets what is left of 620, never
// less than nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/math/Color32.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/presentation/Tweener.h"
#include "ui/widgets/LongPressDetector.h"
#include "ui/widgets/TextWidthLimit.h"

namespace Corvane {

class DebugLabelControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugLabelControl";
    enum class Style : int { NORMAL = 0, CAPTION = 1 };
    using GetValue = std::function<std::string()>;

    static constexpr std::array<Engine::Color32, 2> TITLE_COLOR = {Engine::Color32{255, 255, 255, 255},
                                                                   Engine::Color32{152, 152, 160, 255}};
    static constexpr float CONTENT_WIDTH = 680.0f;
    static constexpr float SPACING = 60.0f;
    static constexpr float MAX_TITLE_WIDTH = 520.0f;
    static constexpr float VALUE_HEIGHT = 100.0f;

    static DebugLabelControl* Create(Engine::Transform* parent, const std::string& title, const std::string& text,
                                     GetValue getValue, Style style, bool isTop, bool isBottom);
    // NORMAL, no getter.
    static DebugLabelControl* Create(Engine::Transform* parent, const std::string& title, const std::string& text,
                                     bool isTop, bool isBottom);
    // Empty text, NORMAL.
    static DebugLabelControl* Create(Engine::Transform* parent, const std::string& title, GetValue getValue, bool isTop,
                                     bool isBottom);
    // Empty text, no getter.
    static DebugLabelControl* Create(Engine::Transform* parent, const std::string& title, Style style, bool isTop,
                                     bool isBottom);

    // "-" for the unset (minimum) date, else "yyyy-MM-dd, HH:mm".
    static std::string FormatDate(const Engine::DateTime& date);

    bool Init(const std::string& title, const std::string& text, GetValue getValue, Style style, bool isTop,
              bool isBottom);
    void Refresh() override;
    // What a long press does: the value read now (getter), else the creation value, else the title, to
    // the clipboard; then the toast.
    void OnLongPress();

    Engine::Text* titleText() const { return m_title.get(); }
    Engine::Text* valueText() const { return m_value.get(); }
    const std::string& creationTitle() const { return m_creationTitle; }
    const std::string& creationValue() const { return m_creationValue; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Layout();

    GetValue m_getValue;
    std::string m_creationTitle;
    std::string m_creationValue;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_value;
    Engine::Ref<TextWidthLimit> m_valueLimit;
    Engine::Ref<Tweener> m_toast;
    Engine::Ref<LongPressDetector> m_longPress;
    std::optional<Engine::UiEvent<>::ListenerId> m_longPressListener;
    Ends m_ends;
};

}  // namespace Corvane
