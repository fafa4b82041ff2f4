#pragma once
// The unit fields of a stepped value: for each unit named "Year", "Day", ... the row's template holds a
// text "<unit>Text" and two repeating buttons "<unit>IncrementButton" and "<unit>DecrementButton". A held
// increment reports +n steps of its unit, a held decrement -n.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "debug/DebugControl.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/widgets/RepeatingButton.h"

namespace Corvane {

template <std::size_t N>
struct DebugControl::UnitSteppers {
    Engine::Ref<Engine::Text> texts[N];
    Engine::Ref<RepeatingButton> increments[N];
    Engine::Ref<RepeatingButton> decrements[N];
    std::optional<ButtonRepeatEvent::ListenerId> incrementListeners[N];
    std::optional<ButtonRepeatEvent::ListenerId> decrementListeners[N];

    // Finds the three parts of every unit under `root`, warning once for each one missing. False when any
    // is missing.
    bool Bind(Engine::Node& root, const std::array<const char*, N>& units) {
        bool complete = true;
        for (std::size_t i = 0; i < N; ++i) {
            const std::string unit = units[i];
            texts[i] = RequireComponent<Engine::Text>(root, unit + "Text");
            increments[i] = RequireComponent<RepeatingButton>(root, unit + "IncrementButton");
            decrements[i] = RequireComponent<RepeatingButton>(root, unit + "DecrementButton");
            complete = complete && texts[i] && increments[i] && decrements[i];
        }
        return complete;
    }

    // Calls `onStep(unit index, signed steps)` on every repeat of a bound button.
    template <class OnStep>
    void Listen(OnStep onStep) {
        for (std::size_t i = 0; i < N; ++i) {
            const int unit = static_cast<int>(i);
            if (increments[i])
                incrementListeners[i] =
                    increments[i]->onRepeated.AddListener([onStep, unit](int n) { onStep(unit, n); });
            if (decrements[i])
                decrementListeners[i] =
                    decrements[i]->onRepeated.AddListener([onStep, unit](int n) { onStep(unit, -n); });
        }
    }

    // Removes what Listen added (a row's OnDestroy).
    void Unlisten() {
        for (std::size_t i = 0; i < N; ++i) {
            if (increments[i] && incrementListeners[i])
                increments[i]->onRepeated.RemoveListener(*incrementListeners[i]);
            if (decrements[i] && decrementListeners[i])
                decrements[i]->onRepeated.RemoveListener(*decrementListeners[i]);
            incrementListeners[i].reset();
            decrementListeners[i].reset();
        }
    }

    // Shows `text` in the unit's field, if it is bound.
    void Show(std::size_t unit, std::string text) const {
        if (texts[unit]) texts[unit]->SetText(std::move(text));
    }
};

}  // namespace Corvane
