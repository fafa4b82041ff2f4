#pragma once
// A headless runtime on the shipped resources for the match tests: the match's component types, the real
// item catalogue, the real sound and visual-effect catalogues, and the match scene's layers, gravity and
// collision matrix (read from "Scenes/Main"), with a wide static floor on the default layer whose top is
// at height 0.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "match/Board.h"
#include "match/Item.h"
#include "match/content/ItemManager.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestRuntime.h"
#include "ui/presentation/SoundEffectManager.h"
#include "ui/presentation/VisualEffectManager.h"

namespace MatchTesting {

class MatchTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override;

    Corvane::ItemManager& catalogue() { return *m_catalogue; }
    Corvane::SoundEffectManager& sounds() { return *m_sounds; }
    Corvane::VisualEffectManager& effects() { return *m_effects; }
    Engine::Node* container() { return m_container.get(); }

    // A catalogue item made under the container and placed at a world position (unrotated).
    Corvane::Item* Make(std::string_view id, const Engine::Vector3& position);
    // Steps frames until the item's body comes to rest or the time runs out; the seconds until it was at rest,
    // or -1.
    double SettleTime(Corvane::Item& item, double maxSeconds);
    // True while a voice plays one of the clips of the sound id.
    bool Playing(std::string_view soundId) const;
    // Voices of the sound id that are playing now.
    int PlayingCount(std::string_view soundId) const;
    // True while an instance of the visual effect id plays.
    bool EffectPlaying(std::string_view effectId) const;
    // The shipped pile template with a main camera looking down at it, started and fitted to the game area
    // of a tall phone screen (GAME_AREA).
    Corvane::Board* MakeBoard();
    static const Engine::Rect GAME_AREA;
    // A static box on a named layer.
    Engine::Node* MakeStaticBox(const std::string& name, const Engine::Vector3& position, const Engine::Vector3& size,
                                std::string_view layer);

private:
    Engine::Ref<Corvane::ItemManager> m_catalogue;
    Engine::Ref<Corvane::SoundEffectManager> m_sounds;
    Engine::Ref<Corvane::VisualEffectManager> m_effects;
    Engine::Ref<Engine::Node> m_container;
};

// The five item events on the shared recorder, each entry "<event>(<id> <state>)", in order.
class ItemEventLog {
public:
    ItemEventLog();
    const std::vector<std::string>& lines() const { return m_recorder.entries(); }
    void Clear() { m_recorder.Clear(); }

private:
    TestSupport::EventRecorder m_recorder;
};

const char* StateName(Corvane::Item::State state);

}  // namespace MatchTesting
