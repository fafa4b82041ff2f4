/*
 * Declares a row that owns its tap callback and keeps references to the prefab parts it fills.
 * Create is the way in and Init does the binding, after which the end setters can restyle the row.
 * The colour enum and the two colour tables form one unit, joined by position.
 */
#pragma once
// A navigation row of the main debug page: a coloured icon square with a glyph of the icon font, the
// page's title, and a tap that opens the page. Its ends can be changed after creation (the search does).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "debug/DebugControl.h"
#include "engine/math/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace Corvane {

class DebugEntryControl final : public DebugControl {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/UI/Debug/Controls/DebugEntryControl";
    // The values are indices into both tables below. A new colour needs the next number, an entry
    // at that position in each table, and a larger array size in both.
    enum class Color : int {
        RED = 0,
        ORANGE = 1,
        YELLOW = 2,
        GREEN = 3,
        MINT = 4,
        TEAL = 5,
        CYAN = 6,
        BLUE = 7,
        INDIGO = 8,
        PURPLE = 9,
        PINK = 10,
        BROWN = 11,
        GRAY = 12
    };
    using OnClick = std::function<void()>;

    // Colour of the square, by enum value: MINT is 4 and so takes the fifth entry, {102, 212, 207,
    // 255}. The size of this table is also the bound checked before the foreground table is read,
    // so the two must stay equally long.
    static constexpr std::array<Engine::Color32, 13> ICON_BACKGROUND_COLORS = {
        Engine::Color32{255, 69, 58, 255},  Engine::Color32{255, 159, 10, 255},  Engine::Color32{255, 214, 10, 255},
        Engine::Color32{50, 215, 75, 255},  Engine::Color32{102, 212, 207, 255}, Engine::Color32{106, 196, 220, 255},
        Engine::Color32{90, 200, 245, 255}, Engine::Color32{10, 132, 255, 255},  Engine::Color32{94, 92, 230, 255},
        Engine::Color32{191, 90, 242, 255}, Engine::Color32{255, 55, 95, 255},   Engine::Color32{172, 142, 104, 255},
        Engine::Color32{152, 152, 157, 255}};
    // Colour of the glyph, in the same order. It is white except for GRAY, the last entry, which
    // uses a light grey.
    static constexpr std::array<Engine::Color32, 13> ICON_FOREGROUND_COLORS = {
        Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255},
        Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255},
        Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255},
        Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255}, Engine::Color32{255, 255, 255, 255},
        Engine::Color32{210, 210, 212, 255}};

    static DebugEntryControl* Create(Engine::Transform* parent, const std::string& text, const std::string& icon,
                                     Color color, OnClick onClick, bool isTop, bool isBottom);

    // Returns false when a part of the prefab is missing; no text, colour or listener has been set
    // by then.
    bool Init(const std::string& text, const std::string& icon, Color color, OnClick onClick, bool isTop,
              bool isBottom);

    bool isTop() const { return m_isTop; }
    // Takes effect at once and leaves the bottom flag as it is.
    void SetIsTop(bool value);
    bool isBottom() const { return m_isBottom; }
    void SetIsBottom(bool value);

    // The part accessors give null until Init has found the part.
    Engine::Text* text() const { return m_text.get(); }
    Engine::Text* icon() const { return m_icon.get(); }
    Engine::Image* iconBackground() const { return m_iconBackground.get(); }
    Engine::Button* button() const { return m_button.get(); }

protected:
    void OnDestroy() override;

private:
    // May be empty; a tap then does nothing.
    OnClick m_onClick;
    bool m_isTop = false;
    bool m_isBottom = false;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_icon;
    Engine::Ref<Engine::Image> m_iconBackground;
    Engine::Ref<Engine::Button> m_button;
    // Set once Init has attached the tap listener, and cleared again in OnDestroy.
    std::optional<Engine::UiEvent<>::ListenerId> m_clickListener;
    Ends m_ends;
};

}  // namespace Corvane
