#pragma once
// A real headless match under the match HUD: the match scene of MatchFixture with the stand-in opponent in
// seat 1, the HUD template "Prefabs/UI/Elements/Match/MatchHud" on a screen canvas, and the set-up the
// match screen gives it: every view's Init, the booster overlays loaded at each match start, the
// booster and emote choices passed on to the level, the opponent search before the match while its gate
// is open, then Level.Play. A small avatar catalogue stands in for the shipped one, and every sound
// effect started is logged with its frame.
//
//     class CardsTest : public TestSupport::MatchHudHarness {};
//     TEST_F(CardsTest, ...) {
//         ASSERT_TRUE(StartMatch());                       // loaded and playing
//         ASSERT_TRUE(RunUntilState(Corvane::Level::State::TURN, 10));
//         EXPECT_EQ(TextOf("TopBar/Players/Player1/Nickname"), "Rival");
//     }
//
// Whatever includes this links corvane_hud.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/StringManager.h"
#include "hud/BoardClearedFeedback.h"
#include "hud/BoardOverlay.h"
#include "hud/BonusItemsVisual.h"
#include "hud/BoosterOverlay.h"
#include "hud/BoosterVisual.h"
#include "hud/ComboVisual.h"
#include "hud/EmotePanel.h"
#include "hud/EmoteVisual.h"
#include "hud/HudComponents.h"
#include "hud/HudUtils.h"
#include "hud/InputRestoredFeedback.h"
#include "hud/LevelEndedFeedback.h"
#include "hud/PlayerVisual.h"
#include "hud/PointerVisual.h"
#include "hud/RoundFeedback.h"
#include "hud/Scoreboard.h"
#include "hud/TurnFeedback.h"
#include "hud/TurnTimer.h"
#include "hud/match_start/MatchStartOverlay.h"
#include "match/AIPlayer.h"
#include "match/Collector.h"
#include "match/CollectorSlot.h"
#include "match/Player.h"
#include "match/boosters/Booster.h"
#include "match/content/BoosterManager.h"
#include "match/content/EmoteManager.h"
#include "profile/ProgressGateManager.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/UiComponents.h"
#include "ui/presentation/MusicManager.h"
#include "ui/presentation/SoundEffect.h"

namespace TestSupport {

// The avatars of the harness: eight NORMAL ones on item pictures and the scripted first opponent.
class HarnessAvatars final : public Corvane::AvatarCatalogueProvider {
public:
    HarnessAvatars() {
        const char* pictures[] = {"Apple", "Orange", "Lime", "Lemon", "Banana", "Pear", "Plum", "Watermelon"};
        for (int i = 0; i < 8; ++i)
            m_records.push_back({"avatar00" + std::to_string(i + 1), Corvane::AvatarKind::NORMAL,
                                 std::string("Textures/Items/") + pictures[i]});
        m_records.push_back({"avatarFtue", Corvane::AvatarKind::FTUE, "Textures/Items/Donut"});
    }
    const Corvane::AvatarRecord* GetProperties(std::string_view id) const override {
        for (const auto& record : m_records)
            if (record.id == id) return &record;
        return nullptr;
    }
    std::vector<const Corvane::AvatarRecord*> records() const override {
        std::vector<const Corvane::AvatarRecord*> all;
        for (const auto& record : m_records) all.push_back(&record);
        return all;
    }

private:
    std::vector<Corvane::AvatarRecord> m_records;
};

// The stand-in opponent with an identity the tests choose.
class HarnessOpponent final : public Corvane::AIPlayer {
public:
    HarnessOpponent(int index, Corvane::Level& level) : Corvane::AIPlayer(index, level) {}
    std::string nickname() const override { return name; }
    std::string avatar() const override { return avatarId; }
    int trophies() const override { return trophyCount; }
    int winStreak() const override { return streak; }

    std::string name = "Rival";
    std::string avatarId = "avatar002";
    int trophyCount = 1234;
    int streak = 0;
};

// Logs every sound effect that starts, with its clip name and frame, after each frame's updates.
class SoundLog final : public Engine::Component {
public:
    struct Entry {
        std::string clip;
        std::int64_t frame = 0;
    };
    std::vector<Entry> entries;

    // The clips started since the last Take, in order.
    std::vector<std::string> Take() {
        std::vector<std::string> clips;
        for (const Entry& e : entries) clips.push_back(e.clip);
        entries.clear();
        return clips;
    }
    int Count(std::string_view clip) const {
        int n = 0;
        for (const Entry& e : entries) n += e.clip == clip ? 1 : 0;
        return n;
    }

protected:
    void LateUpdate() override {
        Corvane::SoundEffectManager* sounds = Corvane::SoundEffectManager::instance.get();
        if (!sounds) return;
        m_last.resize(static_cast<std::size_t>(sounds->poolSize()));
        for (int i = 0; i < sounds->poolSize(); ++i) {
            Corvane::SoundEffect* voice = sounds->GetPooled(i);
            Voice& last = m_last[static_cast<std::size_t>(i)];
            const bool playing = voice && voice->state() != Corvane::SoundEffect::State::STOPPED;
            const Engine::AudioSource* source = voice ? voice->source() : nullptr;
            const float time = source ? source->time() : 0.0f;
            std::string clip = source && source->clip() ? source->clip()->name() : std::string();
            clip = clip.substr(clip.find_last_of('/') + 1);  // the clip's own name: the sound's id
            const bool restarted = last.playing && time + 1e-4f < last.time && !(source && source->loop());
            if (playing && (!last.playing || restarted || clip != last.clip))
                entries.push_back({clip, Engine::Time::frameCount()});
            last = {playing, time, clip};
        }
    }

private:
    struct Voice {
        bool playing = false;
        float time = 0.0f;
        std::string clip;
    };
    std::vector<Voice> m_last;
};

class MatchHudHarness : public MatchFixture {
public:
    static constexpr const char* HUD_PATH = "Prefabs/UI/Elements/Match/MatchHud";

protected:
    void SetUp() override {
        MatchFixture::SetUp();
        if (HasFatalFailure()) return;
        Corvane::RegisterUiComponents();
        Corvane::RegisterHudComponents();
        Engine::Node* managers = Engine::Node::Create("HudManagers");
        managers->AddComponent<Corvane::BoosterManager>()->Init();
        managers->AddComponent<Corvane::EmoteManager>()->Init();
        managers->AddComponent<Corvane::StringManager>()->Init();
        managers->AddComponent<Corvane::MusicManager>()->Init();
        m_sounds = managers->AddComponent<SoundLog>();
        Corvane::AvatarCatalogueProvider::SetCurrent(&m_avatars);

        // A player who has seen every part of the match; the opponent search stays closed unless a test opens it.
        using Corvane::ProgressGate;
        for (ProgressGate gate : {ProgressGate::ROUND_FEEDBACK, ProgressGate::TURN_FEEDBACK, ProgressGate::BOOSTERS,
                                  ProgressGate::BONUS_ITEMS, ProgressGate::COMBO, ProgressGate::EMOTES})
            Corvane::ProgressGateManager::SetOpen(gate, true);
        // The local player brings a Magic Time (10 charges) into every match.
        profile().boosters().Add(Corvane::BoosterType::MAGIC_TIME, 5);
        profile().boosters().SetSelected(Corvane::BoosterType::MAGIC_TIME);
        BeforeHudSetUp();

        auto opponent = std::make_unique<HarnessOpponent>(1, level());
        m_opponent = opponent.get();
        level().SetPlayer(1, std::move(opponent));

        // The screen canvas of the reference phone screen, and the HUD under its screen object.
        Engine::Node* screens = Engine::Resources::Instantiate("Prefabs/UI/Screens/ScreenRoot");
        ASSERT_NE(screens, nullptr);
        m_screen = Engine::Node::Create("MatchScreen", screens);
        Engine::RectTransform* rect = Engine::RectTransform::Of(*m_screen);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        m_hud = Engine::Resources::Instantiate(HUD_PATH, m_screen);
        ASSERT_NE(m_hud, nullptr);
        SetUpViews();
    }
    void TearDown() override {
        m_levelStarted = {};
        Corvane::AvatarCatalogueProvider::SetCurrent(nullptr);
        MatchFixture::TearDown();
    }

    // Runs before the HUD is built and set up: the place to change the gates or the configuration.
    virtual void BeforeHudSetUp() {}

    // What the match screen does once when it is set up.
    void SetUpViews() {
        Corvane::Level& lvl = level();
        m_matchStart = Find<Corvane::MatchStartOverlay>("MatchStartOverlay");
        if (m_matchStart) m_matchStart->Init(lvl);
        m_bonusItems = Engine::SceneManager::FindComponentOfType<Corvane::BonusItemsVisual>(true);
        if (m_bonusItems) m_bonusItems->Init(lvl);
        m_combo = Engine::SceneManager::FindComponentOfType<Corvane::ComboVisual>(true);
        if (m_combo) m_combo->Init(lvl.combo());
        if ((m_boardOverlay = Find<Corvane::BoardOverlay>("BoardOverlay"))) m_boardOverlay->Init(lvl);
        if ((m_scoreboard = Find<Corvane::Scoreboard>("Scoreboard"))) m_scoreboard->Init(lvl);
        if ((m_turnTimer = Find<Corvane::TurnTimer>("TurnTimer"))) m_turnTimer->Init(lvl);
        if ((m_roundFeedback = Find<Corvane::RoundFeedback>("RoundFeedback"))) m_roundFeedback->Init(lvl);
        if ((m_turnFeedback = Find<Corvane::TurnFeedback>("TurnFeedback"))) m_turnFeedback->Init(lvl);
        if ((m_boardCleared = Find<Corvane::BoardClearedFeedback>("BoardClearedFeedback"))) m_boardCleared->Init(lvl);
        if ((m_levelEnded = Find<Corvane::LevelEndedFeedback>("LevelEndedFeedback"))) m_levelEnded->Init(lvl);
        if ((m_inputRestored = Find<Corvane::InputRestoredFeedback>("InputRestoredFeedback")))
            m_inputRestored->Init(lvl);
        Engine::Node* picker = Node("EmotesSelectionContainer");
        m_emotePanel = picker ? picker->GetComponent<Corvane::EmotePanel>() : nullptr;
        for (int i = 0; i < 2; ++i) {
            m_cards[i] = Find<Corvane::PlayerVisual>("TopBar/Players/Player" + std::to_string(i));
            if (!m_cards[i]) continue;
            m_cards[i]->Init(
                i, i == 0 ? m_emotePanel : nullptr, [this](int index) { OnBoosterClicked(index); },
                [this](int index, const std::string& id) { OnEmoteClicked(index, id); });
        }
        for (int i = 0; i < 2; ++i)
            if ((m_overlays[i] = Find<Corvane::BoosterOverlay>("BoosterOverlays/Player" + std::to_string(i))))
                m_overlays[i]->Init();
        if ((m_pointer = Find<Corvane::PointerVisual>("PointerVisual")))
            m_pointer->Init(lvl, 1, FirstActiveButton("TopBar/Players/Player1"));
        m_levelStarted = Corvane::Level::OnStarted.Subscribe(nullptr, [this](Corvane::Level& l) { OnLevelStarted(l); });
    }

    // What the match screen does for each match: loads the stage's template for the player level, then
    // stages the opponent search while its gate is open (the level paused behind it), else plays at once.
    // False when the level did not load.
    bool StartMatch(const std::string& stage = "studio", int playerLevel = 2, int seed = 7) {
        m_searchClosed.reset();
        if (!Load(stage, playerLevel, seed)) return false;
        if (Corvane::ProgressGateManager::IsOpen(Corvane::ProgressGate::MATCH_START_UI) && m_matchStart) {
            level().SetPaused(true);
            m_matchStart->Show([this](bool cancelled) { OnMatchStartOverlayClosed(cancelled); });
        } else {
            level().Play();
        }
        return true;
    }

    void OnMatchStartOverlayClosed(bool cancelled) {
        m_searchClosed = cancelled;
        level().SetPaused(false);
        if (cancelled) return;  // the screen goes back to "main"
        m_matchStart->Hide();
        level().Play();
    }
    void OnLevelStarted(Corvane::Level& l) {
        for (int i = 0; i < 2; ++i)
            if (m_overlays[i]) m_overlays[i]->Load(l.player(i) ? l.player(i)->booster.get() : nullptr);
    }
    void OnBoosterClicked(int) { level().UseBooster(); }
    void OnEmoteClicked(int index, const std::string& id) { level().SendEmote(index, id); }

    // ---- the local player's taps
    // Taps an item a finger on it would really pick: of the kind already in the bar when one lies in
    // sight, else of the kind with the most items in sight. False when nothing can be picked.
    bool TapSomething() {
        auto& human = static_cast<Corvane::HumanPlayer&>(*level().player(0));
        std::map<std::string, std::vector<Corvane::Item*>> inSight;
        for (const auto& item : level().board()->items()) {
            if (!item || !item->idle()) continue;
            if (human.selection().GetItemAt(ScreenPoint(*item)) == item.get())
                inSight[item->id()].push_back(item.get());
        }
        std::string kind;
        for (const auto& slot : level().collector()->slots())
            if (slot && slot->item() && inSight.contains(slot->item()->id())) kind = slot->item()->id();
        if (kind.empty())
            for (const auto& [id, items] : inSight)
                if (kind.empty() || items.size() > inSight[kind].size()) kind = id;
        if (kind.empty()) return false;
        return Tap(*inSight[kind].front());
    }
    // Taps (a tap every few frames) until the local player has scored one more trio; false after 10 s.
    bool ScoreTrio() {
        bool scored = false;
        Engine::Subscription s =
            Corvane::Level::OnMatch.Subscribe(nullptr, [&](Corvane::Level& l, const std::vector<Corvane::Item*>&, int,
                                                           bool) { scored = scored || l.currentPlayerIndex == 0; });
        for (int frame = 0; frame < 600 && !scored; ++frame) {
            if (frame % 12 == 0 && level().player(0)->inputEnabled())
                TapSomething();
            else
                Step();
        }
        return scored;
    }
    // Taps items of five different kinds in sight: a full bar without a trio.
    bool FillTheBar() {
        auto& human = static_cast<Corvane::HumanPlayer&>(*level().player(0));
        std::set<std::string> kinds;
        for (const auto& item : level().board()->items()) {
            if (kinds.size() == 5) break;
            if (!item || !item->idle() || kinds.contains(item->id())) continue;
            if (human.selection().GetItemAt(ScreenPoint(*item)) != item.get()) continue;
            kinds.insert(item->id());
            if (!Tap(*item)) return false;
        }
        return kinds.size() == 5;
    }
    // Three items of one kind lying on the pile, of a kind no open bonus goal asks for (a trio of them
    // charges a booster by one).
    std::vector<Corvane::Item*> PlainTrio() {
        for (const auto& a : level().board()->items()) {
            if (!a || level().bonusItems()->Contains(a->id(), false)) continue;
            std::vector<Corvane::Item*> found;
            for (const auto& b : level().board()->items()) {
                if (b && b->id() == a->id()) found.push_back(b.get());
                if (found.size() == 3) return found;
            }
        }
        return {};
    }
    // Runs to the frame on which the seat's turn starts (the frame that raised OnTurnStarted).
    bool RunToTurnStart(int seat, double seconds = 40) {
        return RunUntil(
            [&] {
                return level().state() == Corvane::Level::State::TURN && level().currentPlayerIndex == seat &&
                       level().stateTime() == 0;
            },
            seconds);
    }
    // Runs to the first frame of the seat's turn (TURN with that seat current).
    bool RunUntilTurnOf(int seat, double seconds = 30) {
        return RunUntil(
            [&] { return level().state() == Corvane::Level::State::TURN && level().currentPlayerIndex == seat; },
            seconds);
    }

    // ---- reading
    template <class T>
    T* Find(const std::string& path) const {
        Engine::Node* node = m_hud ? m_hud->FindInSubtree(path) : nullptr;
        return node ? node->GetComponent<T>() : nullptr;
    }
    Engine::Node* Node(const std::string& path) const { return m_hud ? m_hud->FindInSubtree(path) : nullptr; }
    static std::string TextOf(const std::string& path) { return UiDriver::TextOf(path); }
    Engine::Button* FirstActiveButton(const std::string& path) const {
        Engine::Node* root = Node(path);
        return root ? root->GetComponentInChildren<Engine::Button>(false) : nullptr;
    }
    Corvane::PlayerVisual* card(int index) const { return m_cards[index]; }
    HarnessOpponent& opponent() { return *m_opponent; }
    SoundLog& sounds() { return *m_sounds; }
    // The search's answer once it closed (true: cancelled).
    const std::optional<bool>& searchClosed() const { return m_searchClosed; }
    Engine::Node* hud() const { return m_hud; }

    HarnessAvatars m_avatars;
    Engine::Node* m_screen = nullptr;
    Engine::Node* m_hud = nullptr;
    HarnessOpponent* m_opponent = nullptr;
    SoundLog* m_sounds = nullptr;
    Corvane::MatchStartOverlay* m_matchStart = nullptr;
    Corvane::BonusItemsVisual* m_bonusItems = nullptr;
    Corvane::ComboVisual* m_combo = nullptr;
    Corvane::BoardOverlay* m_boardOverlay = nullptr;
    Corvane::Scoreboard* m_scoreboard = nullptr;
    Corvane::TurnTimer* m_turnTimer = nullptr;
    Corvane::RoundFeedback* m_roundFeedback = nullptr;
    Corvane::TurnFeedback* m_turnFeedback = nullptr;
    Corvane::BoardClearedFeedback* m_boardCleared = nullptr;
    Corvane::LevelEndedFeedback* m_levelEnded = nullptr;
    Corvane::PointerVisual* m_pointer = nullptr;
    Corvane::PlayerVisual* m_cards[2] = {nullptr, nullptr};
    Corvane::BoosterOverlay* m_overlays[2] = {nullptr, nullptr};
    Corvane::EmotePanel* m_emotePanel = nullptr;
    Corvane::InputRestoredFeedback* m_inputRestored = nullptr;
    std::optional<bool> m_searchClosed;
    Engine::Subscription m_levelStarted;
};

}  // namespace TestSupport
