#pragma once
// A player who follows the in-match lessons by taps alone: a tap on the dim to go on where a step waits
// for one, and a tap on each item the basic lesson points at, in the order its hand shows them. Between
// lessons it only lets the frames run, so the opponent plays and an idle turn runs out.
//
//     LessonPlayer player(game);
//     while (!ended) player.Step();
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "match/Item.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiDriver.h"
#include "tutorials/BasicGameplayTutorial.h"
#include "tutorials/TutorialManager.h"

namespace AppTest {

class LessonPlayer {
public:
    explicit LessonPlayer(TestSupport::Game& game) : m_game(game) {}

    // One frame, or the two of a tap when a lesson waits for one.
    void Step() {
        using Lesson = Corvane::BasicGameplayTutorial;
        const Corvane::TutorialManager* tutorials = Corvane::TutorialManager::instance.get();
        const auto* basic = tutorials ? dynamic_cast<Lesson*>(tutorials->GetSequence("basicGameplay")) : nullptr;
        if (basic && basic->state() == Corvane::TutorialSequence::State::STEP) {
            const auto step = static_cast<Lesson::Step>(basic->currentStep());
            if (step == Lesson::Step::WELCOME && basic->timer() >= TAP_AFTER) {
                TestSupport::UiDriver::TapAt(DIM);
                return;
            }
            const std::vector<Corvane::Item*> targets = basic->targets();
            if (step == Lesson::Step::COLLECT_THREE_ITEMS && basic->timer() >= PICK_AFTER && !targets.empty()) {
                Tap(*targets.front());
                return;
            }
        }
        m_game.Step();
    }

private:
    static constexpr float TAP_AFTER = 0.6f;   // a tap to go on counts from 0.5 s into the step
    static constexpr float PICK_AFTER = 1.0f;  // the rest of the pile has darkened by then
    static constexpr Engine::Vector2 DIM{540, 900};

    // A finger down on the item for a frame, as on a phone.
    void Tap(const Corvane::Item& item) {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(item.transform().position());
        Engine::Input::TouchBegin(0, {p.x, p.y});
        m_game.Step();
        Engine::Input::TouchEnd(0, {p.x, p.y});
        m_game.Step();
    }

    TestSupport::Game& m_game;
};

}  // namespace AppTest
