/*
 * Runs the avatar column of the opponent search. Show clears what the last search left, fills the
 * column for the given duration and enters ANIMATING; Update then scrolls from 0 to 1 and moves to
 * DONE, or Skip jumps there. Init must have bound the parts first. A pause freezes the timer and
 * mutes the loop without leaving the state.
 */
#include "hud/match_start/MatchStartOpponentSpinner.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "foundation/AvatarCatalogueProvider.h"
#include "foundation/Utils.h"
#include "hud/HudUtils.h"
#include "match/Player.h"

namespace Corvane {

void MatchStartOpponentSpinner::Init() {
    Utils::BindTransform(m_avatarContainer, "AvatarContainer", &transform());
    Utils::BindComponent(m_scrollView, "ScrollView", &node());
    Utils::BindObject(m_lookingGlass, "LookingGlass", &node());
    m_state = State::INITIAL;
    m_timer = 0.0f;
    SetLookingGlass(false);
}

void MatchStartOpponentSpinner::SetLookingGlass(bool shown) {
    Hud::SetActive(m_lookingGlass.get(), shown);
}

void MatchStartOpponentSpinner::EndLoop() {
    SoundEffect::Clear(m_soundEffect);
}

void MatchStartOpponentSpinner::Reset() {
    if (Engine::Transform* container = m_avatarContainer.get()) {
        // The child list is copied first, so destroying the children cannot disturb the walk.
        const std::vector<Engine::Node*> children = container->node().children();
        for (Engine::Node* child : children) Engine::Destroy(child);
    }
    EndLoop();
    m_state = State::INITIAL;
    m_timer = 0.0f;
    SetLookingGlass(false);
}

void MatchStartOpponentSpinner::Show(const Player& selectedOpponent, float duration) {
    node().SetActive(true);
    Reset();
    m_animationDuration = duration;
    // Reset leaves m_paused alone, so a pause from a canceled search is lifted here, before
    // SetState applies the loop's volume.
    SetPaused(false);
    const std::vector<std::string> candidates = AvatarCatalogueProvider::NormalImages();
    // 2.6 s gives ceil(10.4) = 11 pictures; a duration of 0 gives none.
    const int count = static_cast<int>(std::ceil(duration * AVATARS_PER_SECOND));
    if (Engine::Transform* container = m_avatarContainer.get()) {
        const std::string opponentImage = Hud::AvatarImage(selectedOpponent.avatar());
        for (int i = 0; i < count; ++i) {
            Engine::Node* element = Engine::Resources::Instantiate(ELEMENT_PREFAB_PATH, &container->node());
            if (!element) break;
            element->SetName(std::to_string(i));
            // The scroll ends on element 0, so that one carries the opponent. The others are drawn
            // at random and may repeat; with no candidates their image name stays empty.
            std::string image = i == 0 ? opponentImage : std::string();
            if (i > 0 && !candidates.empty()) image = Utils::GetRandomElement(candidates);
            Hud::SetTexture(element->GetComponentInChildren<Engine::RawImage>(true), image);
        }
    }
    SetState(State::ANIMATING);
}

void MatchStartOpponentSpinner::SetState(State state) {
    m_state = state;
    if (state == State::ANIMATING) {
        SetLookingGlass(true);
        m_soundEffect = Hud::PlaySound("lookingForOpponentLoop", true);
        ApplyLoopVolume();
    }
}

void MatchStartOpponentSpinner::ApplyLoopVolume() {
    if (SoundEffect* loop = m_soundEffect.get()) loop->SetVolume(m_paused ? 0.0f : Hud::EffectsVolume());
}

void MatchStartOpponentSpinner::SetPaused(bool paused) {
    m_paused = paused;
    ApplyLoopVolume();
}

void MatchStartOpponentSpinner::Skip() {
    if (m_state != State::ANIMATING) return;
    // The same end position that Update reaches at t = 1, so a skipped search looks like a
    // finished one.
    if (Engine::ScrollRect* scroll = m_scrollView.get()) scroll->SetNormalizedPosition({0, 1});
    m_state = State::DONE;
    EndLoop();
    SetLookingGlass(false);
}

void MatchStartOpponentSpinner::Hide() {
    EndLoop();
    node().SetActive(false);
}

void MatchStartOpponentSpinner::Update() {
    if (!m_paused) m_timer += Engine::Time::unscaledDeltaTime();
    if (m_state != State::ANIMATING) return;
    SetLookingGlass(!m_paused);
    // A duration of 0 counts as finished at once instead of being divided by. The min clips the
    // overshoot of the last frame, such as 2.01 s of 2 s.
    const float t = m_animationDuration > 0.0f ? m_timer / m_animationDuration : 1.0f;
    if (Engine::ScrollRect* scroll = m_scrollView.get()) scroll->SetNormalizedPosition({0, std::min(t, 1.0f)});
    if (m_timer >= m_animationDuration) {
        m_state = State::DONE;
        EndLoop();
        SetLookingGlass(false);
    }
}

void MatchStartOpponentSpinner::OnDisable() {
    EndLoop();
}

void MatchStartOpponentSpinner::OnDestroy() {
    EndLoop();
}

}  // namespace Corvane
