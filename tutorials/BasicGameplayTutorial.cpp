/*
 * Teaches collecting three identical items inside a live match by locking the pile, stopping the
 * clock and leading the player through steps. Level::OnStarted activates the sequence when the
 * player's level equals the build setting; OnActivated then freezes the match, and OnStepShown and
 * OnStepHidden set up and undo each step. The level's own events (turn start, match, result, end)
 * move the steps on and decide between Complete and Reset. An item's interactable flag is shared
 * state: it separates the targets from the rest and also decides what gets darkened, so the tint
 * must be cleared before the pile is unlocked.
 */
#include "tutorials/BasicGameplayTutorial.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "hud/PlayerVisual.h"
#include "hud/RoundFeedback.h"
#include "match/Board.h"
#include "match/Level.h"
#include "match/Selection.h"
#include "match/content/ItemManager.h"
#include "match/content/ItemProperties.h"
#include "profile/Profile.h"
#include "profile/ProgressGateManager.h"
#include "screens/MatchScreen.h"

namespace Corvane {

namespace {

// Both casts start this far above the item and run CAST_DISTANCE down, so they reach 12 units
// below it when testing and 16 when lifting.
constexpr float SELECTABLE_CAST_HEIGHT = 8.0f;
constexpr float LIFT_CAST_HEIGHT = 4.0f;
constexpr float CAST_DISTANCE = 20.0f;

// Without an item manager or properties the difficulty is 0, so an unknown kind ranks as easier
// than any kind with a positive value.
int Difficulty(const Item& item) {
    const ItemManager* items = ItemManager::instance.get();
    const ItemProperties* properties = items ? items->GetProperties(item.id()) : nullptr;
    return properties ? properties->difficulty : 0;
}

}  // namespace

// An empty setting gives 0 silently; text that does not parse, or a number too large for int,
// gives 0 with a warning.
int BasicGameplayTutorial::BasicTutorialLevel() {
    const std::string text = Engine::BuildSettings::Get(LEVEL_SETTING);
    if (text.empty()) return 0;
    try {
        std::size_t used = 0;
        const int level = std::stoi(text, &used);
        // stoi stops at the first character it can't use, so "12abc" parses as 12 with used = 2 of
        // 5 characters. Comparing the lengths rejects it.
        if (used == text.size()) return level;
    } catch (const std::exception&) {
    }
    Engine::Log::Warning(std::string("The build setting ") + LEVEL_SETTING + " is not a whole number; 0 is used");
    return 0;
}

// ---- trigger -------------------------------------------------------------------------------------------------

void BasicGameplayTutorial::StartListening() {
    m_onLevelStarted = Level::OnStarted.Subscribe(this, [this](Level& level) { OnLevelStarted(level); });
}

void BasicGameplayTutorial::StopListening() {
    m_onLevelStarted.Reset();
}

// The levels must be equal: a player above or below the lesson's level gets a normal match.
// m_level is set before Activate because the activation and the steps work on it.
void BasicGameplayTutorial::OnLevelStarted(Level& level) {
    if (level.simulation()) return;  // an AI-against-AI match has nobody to teach
    if (Profile::instance().player().level() != BasicTutorialLevel()) return;
    m_level = &level;
    Activate(DEFAULT_DELAY);
}

bool BasicGameplayTutorial::IsButtonAllowed(std::string_view buttonName) const {
    (void)buttonName;
    return m_currentStep >= static_cast<int>(Step::WAITING_FOR_MATCH_END);
}

// The last step only waits for the result, so it does not count as running, although the
// subscriptions to the level's result and end still live.
bool BasicGameplayTutorial::active() const {
    return TutorialSequence::active() && m_currentStep != static_cast<int>(Step::WAITING_FOR_MATCH_END);
}

// ---- activation and the end --------------------------------------------------------------------------------

void BasicGameplayTutorial::OnActivated() {
    // These paths have to match the node names of the match screen. A lookup that finds nothing
    // leaves its reference null.
    Engine::Node* screen = nullptr;
    if (MatchScreen* match = Engine::SceneManager::FindComponentOfType<MatchScreen>(true)) screen = &match->node();
    m_turnTimer = screen ? screen->FindInSubtree("TurnTimer") : nullptr;
    m_opponentAvatarContainer = screen ? screen->FindInSubtree("TopBar/Players/Player1/AvatarContainer") : nullptr;
    m_opponentName = screen ? screen->FindInSubtree("TopBar/Players/Player1/Nickname") : nullptr;
    Engine::Node* avatar = m_opponentAvatarContainer ? m_opponentAvatarContainer->FindInSubtree("Avatar") : nullptr;
    m_opponentAvatar = avatar ? avatar->GetComponent<Engine::Graphic>() : nullptr;
    m_roundFeedback = Engine::SceneManager::FindComponentOfType<RoundFeedback>(true);
    m_itemLayer = Engine::LayerMask::NameToLayer("Item");

    // The pile stays locked until COLLECT_THREE_ITEMS frees its targets; the rest follows in
    // WAITING_FOR_MATCH_END or through RestoreMatch.
    SetItemInteractable(false);
    if (TutorialBackground* background = m_background.get()) background->SetBlockClicks(true);
    if (Level* level = m_level.get()) level->timerTicking = false;
    // The match may end in any step (a first trio that wins it, a debug shortcut): its result is judged
    // whenever it comes.
    m_onVictory = Level::OnVictory.Subscribe(this, [this](Level& level) { OnVictory(level); });
    m_onLevelEnded = Level::OnEnded.Subscribe(this, [this](Level& level) { OnLevelEnded(level); });
}

// Shared by OnVictory and OnLevelEnded, so the early saving and the final verdict can't disagree.
// A tie counts as success.
bool BasicGameplayTutorial::CompletesLesson(Level::Result result) {
    return result == Level::Result::PLAYER_WON || result == Level::Result::TIE;
}

// The lesson is over on screen only at the match's end, 2.5 s after its result; the match keeps the result
// and raises the player's level at once. So a result that completes the lesson is kept here, with the gates
// it opens, before the level rises: a game ended in between restarts with the lesson done and the main screen
// open, never past the lesson's level with the main screen shut (a player who would go from match to match
// for good). The gates come first, as in completing, so that no moment has the lesson done and the main
// screen shut.
void BasicGameplayTutorial::OnVictory(Level& level) {
    // Another level's event is ignored. If m_level is already empty there is nothing to compare
    // with, and the event is accepted.
    if (m_level && m_level.get() != &level) return;
    // Only the first result is judged here; OnLevelEnded still reads the result again for the
    // final verdict.
    m_onVictory.Reset();
    if (!CompletesLesson(level.stats().result)) return;
    OpenGates();
    Profile& profile = Profile::instance();
    if (profile.tutorials().Complete(id())) profile.Save();
}

void BasicGameplayTutorial::OnLevelEnded(Level& level) {
    if (m_level && m_level.get() != &level) return;
    m_onVictory.Reset();
    m_onLevelEnded.Reset();
    if (CompletesLesson(level.stats().result))
        Complete();
    else
        Reset();
}

// Opens the gates again even if OnVictory did so, which covers a lesson completed without that
// event having been handled.
void BasicGameplayTutorial::OnCompleted() {
    m_onVictory.Reset();
    m_onLevelEnded.Reset();
    RestoreMatch();
    OpenGates();
}

// What the lesson opens: the main screen and the round and turn banners.
void BasicGameplayTutorial::OpenGates() {
    ProgressGateManager::SetOpen(ProgressGate::MAIN_SCREEN, true);
    ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, true);
    ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, true);
}

void BasicGameplayTutorial::Reset() {
    // In these two states there is nothing to undo, and going on would do harm: after DONE it
    // would shut the main screen the lesson had opened.
    if (state() == State::WAITING_FOR_ACTIVATION || state() == State::DONE) return;
    m_onVictory.Reset();
    m_onLevelEnded.Reset();
    TutorialSequence::Reset();  // the showing step's clean-up first, so the gates below stay closed
    RestoreMatch();
    ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, false);
    ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, false);
    ProgressGateManager::SetOpen(ProgressGate::MAIN_SCREEN, false);
}

void BasicGameplayTutorial::RestoreMatch() {
    // Has to run before SetItemInteractable(true): RemoveDarkening clears only items that are not
    // interactable, so unlocking first would leave them dark.
    RemoveDarkening();
    for (const Engine::Ref<Item>& item : m_items)
        if (Item* live = item.get()) live->SetOutline(false);
    m_items.clear();
    if (TutorialVisual* hand = m_hand.get()) hand->StopTracking();
    SetItemInteractable(true);
    if (Level* level = m_level.get()) level->timerTicking = true;
}

// ---- steps ---------------------------------------------------------------------------------------------------

void BasicGameplayTutorial::OnStepShown() {
    ReportStep<Step>();
    switch (current()) {
        case Step::INITIAL:
            // The banners stay shut from here until HideCollectThreeItems opens them, so they
            // don't cut into the welcome or the collecting.
            ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, false);
            ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, false);
            m_onTurnStarted = Level::OnTurnStarted.Subscribe(this, [this](Level&) { NextStep(DEFAULT_DELAY); });
            break;
        case Step::WELCOME:
            if (TutorialBackground* background = m_background.get()) background->SetVisible(true);
            // The skipped step has already shown the background; OnStepHidden takes it away again.
            if (Profile::instance().player().stats().levelsPlayed > 0) NextStep(0.0f);
            break;
        case Step::COLLECT_THREE_ITEMS:
            ShowCollectThreeItems();
            break;
        case Step::ROUND_START_FEEDBACK:
            if (RoundFeedback* banner = m_roundFeedback.get()) banner->ForcePlay();
            // The pile is still locked at this point, which RemoveDarkening needs in order to
            // reach the tinted items.
            RemoveDarkening();
            break;
        case Step::WAITING_FOR_MATCH_END:
            SetItemInteractable(true);
            break;
    }
}

void BasicGameplayTutorial::OnStepHidden() {
    switch (current()) {
        case Step::INITIAL:
            m_onTurnStarted.Reset();
            break;
        case Step::WELCOME:
            if (TutorialBackground* background = m_background.get()) {
                background->SetVisible(false);
                // Hiding the background does not end the click block. It is asked for again here
                // and lifted when ROUND_START_FEEDBACK is hidden.
                background->SetBlockClicks(true);
            }
            break;
        case Step::COLLECT_THREE_ITEMS:
            HideCollectThreeItems();
            break;
        case Step::ROUND_START_FEEDBACK:
            if (Level* level = m_level.get()) level->timerTicking = true;
            if (TutorialBackground* background = m_background.get()) background->SetBlockClicks(false);
            break;
        case Step::WAITING_FOR_MATCH_END:
            break;
    }
}

void BasicGameplayTutorial::OnTapToContinue() {
    if (current() == Step::WELCOME) NextStep(DEFAULT_DELAY);
}

void BasicGameplayTutorial::Update() {
    TutorialSequence::Update();
    // Checked after the base update, which may itself have changed the state; the per-frame work
    // below belongs to a step that is showing.
    if (m_state != State::STEP) return;
    if (current() == Step::COLLECT_THREE_ITEMS) {
        UpdateDarkening();
        // Set again on each update for the targets still left, so an outline cleared elsewhere
        // comes back.
        for (const Engine::Ref<Item>& item : m_items)
            if (Item* live = item.get()) live->SetOutline(true);
    } else if (current() == Step::ROUND_START_FEEDBACK && m_timer > ROUND_FEEDBACK_DURATION) {
        NextStep(DEFAULT_DELAY);
    }
}

void BasicGameplayTutorial::ShowCollectThreeItems() {
    m_onItemSelected = Item::OnSelected.Subscribe(this, [this](Item& item) { OnItemSelected(item); });
    // Any match moves the lesson on, whichever items it was made of. The state check ignores
    // matches that arrive while no step is showing.
    m_onMatch = Level::OnMatch.Subscribe(this, [this](Level&, const std::vector<Item*>&, int, bool) {
        if (current() == Step::COLLECT_THREE_ITEMS && m_state == State::STEP) NextStep(MATCH_TO_NEXT_STEP_DELAY);
    });
    if (Level* level = m_level.get()) level->timerTicking = false;

    m_items.clear();
    // Only the chosen items are unlocked. The others keep the lock from OnActivated, and that lock
    // is what makes UpdateDarkening tint them.
    for (Item* item : FindTargetItems()) {
        item->SetOutline(true);
        item->SetInteractable(true);
        m_items.emplace_back(item);
    }
    // Starts the fade from clear with no speed left over from an earlier run; UpdateDarkening then
    // moves the value towards 1.
    m_colorCurrent = 0.0f;
    m_colorVelocity = 0.0f;
    m_colorTarget = 1.0f;

    TutorialStep* step = currentStepObject();
    m_textBox = step ? step->GetVisual(TutorialVisual::Type::TEXT_BOX) : nullptr;
    m_hand = step ? step->GetVisual(TutorialVisual::Type::HAND) : nullptr;
    m_overlay = step ? step->GetVisual(TutorialVisual::Type::OVERLAY) : nullptr;
    if (TutorialVisual* box = m_textBox.get()) box->TrackUI(m_turnTimer.get(), 0.0f, 74.0f);
    if (TutorialVisual* hand = m_hand.get()) {
        if (!m_items.empty() && m_items.front())
            hand->TrackWorld(&m_items.front()->node(), 0.0f, 0.0f);
        else
            hand->StopTracking();
    }
    if (TutorialVisual* overlay = m_overlay.get()) {
        overlay->TrackUI(m_turnTimer.get(), 0.0f, -34.0f);
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(overlay->node())) {
            // Only the horizontal offsets are zeroed; the vertical ones are read back so the
            // overlay keeps its height and place.
            rect->SetOffsetMin({0.0f, rect->offsetMin().y});
            rect->SetOffsetMax({0.0f, rect->offsetMax().y});
        }
    }
    AddSpotlight(m_opponentAvatarContainer.get(), true);
    AddSpotlight(m_opponentName.get(), true);
    if (Engine::Graphic* avatar = m_opponentAvatar.get()) avatar->SetColor(PlayerVisual::ACTIVE_COLOR);
}

void BasicGameplayTutorial::HideCollectThreeItems() {
    m_onItemSelected.Reset();
    m_onMatch.Reset();
    RemoveSpotlight(m_opponentAvatarContainer.get());
    RemoveSpotlight(m_opponentName.get());
    if (Engine::Graphic* avatar = m_opponentAvatar.get()) avatar->SetColor(PlayerVisual::INACTIVE_COLOR);
    // Opened before the next step, which plays the round banner.
    ProgressGateManager::SetOpen(ProgressGate::ROUND_FEEDBACK, true);
    ProgressGateManager::SetOpen(ProgressGate::TURN_FEEDBACK, true);
}

void BasicGameplayTutorial::OnItemSelected(Item& item) {
    if (current() != Step::COLLECT_THREE_ITEMS || m_state != State::STEP) return;
    // Also drops targets that no longer exist, so the front item used below is a live one. The
    // picking order is free: with A, B, C left, picking B keeps the hand on A, and picking A then
    // sends it to C.
    std::erase_if(m_items, [&](const Engine::Ref<Item>& target) { return !target || target.get() == &item; });
    TutorialVisual* hand = m_hand.get();
    if (!hand) return;
    if (!m_items.empty()) {
        hand->TrackWorld(&m_items.front()->node(), 0.0f, 0.0f);
    } else {
        // All targets are picked, but the step lasts until the match event, so the hand has
        // nothing left to point at.
        hand->StopTracking();
        hand->Hide();
    }
}

std::vector<Item*> BasicGameplayTutorial::targets() const {
    std::vector<Item*> live;
    for (const Engine::Ref<Item>& item : m_items)
        if (Item* target = item.get()) live.push_back(target);
    return live;
}

// ---- the targets ---------------------------------------------------------------------------------------------

bool BasicGameplayTutorial::IsSelectable(const Item& item) const {
    // Drops a sphere onto the item from above and accepts it only if the first hit on the item
    // layer belongs to it, so a covered item fails. The layer is looked up here when no activation
    // has cached it.
    const int layer = m_itemLayer >= 0 ? m_itemLayer : Engine::LayerMask::NameToLayer("Item");
    if (layer < 0) return false;
    const Engine::Vector3 origin = item.transform().position() + Engine::Vector3{0.0f, SELECTABLE_CAST_HEIGHT, 0.0f};
    Engine::RaycastHit hit;
    // Twice the radius of the player's own selection cast makes the test stricter: the wider
    // sphere touches neighbours sooner, so an item peeping through a narrow gap is refused.
    const float radius = Selection::sphereCastRadius() * SELECTION_RADIUS_FACTOR;
    // The cast takes a bit mask, not an index: layer 6 becomes 64. The check for a negative layer
    // above keeps this shift valid.
    if (!Engine::Physics::SphereCast(origin, radius, {0.0f, -1.0f, 0.0f}, hit, CAST_DISTANCE, 1u << layer))
        return false;
    // The collider may sit on a child node, hence the search through the parents.
    return hit.node && hit.node->GetComponentInParent<Item>() == &item;
}

void BasicGameplayTutorial::LiftItem(Item& item, const Engine::Vector3& position) const {
    const std::vector<Engine::Collider*> colliders = item.colliders();
    if (colliders.empty()) return;  // nothing to stand on the pile with: it stays where it is
    Engine::Bounds box = colliders.front()->bounds();
    for (const Engine::Collider* collider : colliders) box.Encapsulate(collider->bounds());
    // The largest half extent: a box with extents 0.3, 0.5, 0.2 is cast as a sphere of radius 0.5.
    const float radius = std::max({box.extents.x, box.extents.y, box.extents.z});
    Engine::Vector3 target = position;
    Engine::RaycastHit hit;
    const std::uint32_t mask = Engine::LayerMask::GetMask({"Item", "Floor"});
    const Engine::Vector3 origin = position + Engine::Vector3{0.0f, LIFT_CAST_HEIGHT, 0.0f};
    if (Engine::Physics::SphereCast(origin, radius, {0.0f, -1.0f, 0.0f}, hit, CAST_DISTANCE, mask)) {
        // It stands on what the cast met, raised by its own half height, and never sinks below where it was.
        target = hit.point + Engine::Vector3{0.0f, box.extents.y, 0.0f};
        // With a hit at height 1.2 and a half height of 0.5 the item goes to 1.7; had it been at
        // 2.0 already, it would stay at 2.0.
        target.y = std::max(target.y, item.transform().position().y);
    }
    Engine::RigidBody* body = item.rigidbody();
    // Kinematic during the move, so the simulation does not act on the body while it is placed;
    // afterwards it falls and collides again.
    if (body) body->SetIsKinematic(true);
    item.transform().SetPosition(target);
    item.transform().SetRotation(Engine::Quaternion::Euler(Item::DEFAULT_ATTACH_ROTATION));
    if (body) body->SetIsKinematic(false);
    // Makes the new position visible to physics queries at once. FindTargetItems lifts several
    // items in a row, and the next cast must meet this one where it now lies.
    Engine::Physics::SyncTransforms();
}

// Returns at most three items of one kind, or none without a board or a pile. When no kind has
// three selectable items the call moves items, so it is not a pure query.
std::vector<Item*> BasicGameplayTutorial::FindTargetItems() {
    const Level* level = m_level.get();
    const Board* board = level ? level->board() : nullptr;
    if (!board) return {};
    std::vector<Item*> pile;
    for (const Engine::Ref<Item>& item : board->items())
        if (Item* live = item.get()) pile.push_back(live);
    // Past this point the pile has at least one item, so the search for the hardest kind below
    // always finds one.
    if (pile.empty()) return {};

    // Kinds in the order they first show in the pile, with their selectable items in pile order.
    std::vector<std::string> kinds;
    // The map sorts by id, so the pile order is kept separately in kinds.
    std::map<std::string, std::vector<Item*>> selectable;
    for (Item* item : pile) {
        if (!IsSelectable(*item)) continue;
        auto& group = selectable[item->id()];
        if (group.empty()) kinds.push_back(item->id());
        group.push_back(item);
    }
    std::vector<Item*> chosen;
    const std::string* easiest = nullptr;
    int easiestDifficulty = std::numeric_limits<int>::max();
    for (const std::string& kind : kinds) {
        const auto& group = selectable[kind];
        // A kind needs three selectable items to compete. With A (four in sight, difficulty 3), B
        // (two, difficulty 1) and C (three, difficulty 2), B is passed over and C wins.
        if (group.size() <= 2) continue;
        // The first easiest kind in pile order wins a tie.
        const int difficulty = Difficulty(*group.front());
        if (difficulty < easiestDifficulty) {
            easiestDifficulty = difficulty;
            easiest = &kind;
        }
    }
    if (easiest) {
        std::vector<Item*> group = selectable[*easiest];
        // The highest items come first: heights 0.4, 1.1, 0.9, 0.7 give the three at 1.1, 0.9 and
        // 0.7.
        std::stable_sort(group.begin(), group.end(), [](const Item* a, const Item* b) {
            return a->transform().position().y > b->transform().position().y;
        });
        chosen.assign(group.begin(), group.begin() + 3);
    } else {
        // No kind has three in sight: the hardest kind's first three are lifted onto the pile.
        const Item* hardest = nullptr;
        // The strict comparison keeps the first of equally hard items in pile order.
        for (const Item* item : pile)
            if (!hardest || Difficulty(*item) > Difficulty(*hardest)) hardest = item;
        // Buried items count here too, as they are about to be lifted. A kind with fewer than
        // three items in the pile yields just those.
        for (Item* item : pile) {
            if (item->id() != hardest->id()) continue;
            chosen.push_back(item);
            if (chosen.size() == 3) break;
        }
        for (Item* item : chosen) LiftItem(*item, item->transform().position());
    }
    // Sets the order in which the hand visits the targets: it starts at the front, the item with
    // the largest z.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Item* a, const Item* b) {
        return a->transform().position().z > b->transform().position().z;
    });
    return chosen;
}

// ---- darkening -------------------------------------------------------------------------------------------------

void BasicGameplayTutorial::UpdateDarkening() {
    const Level* level = m_level.get();
    const Board* board = level ? level->board() : nullptr;
    if (!board) return;
    // Unscaled time keeps the fade running even if the game's time scale is zero. The velocity is
    // carried from one update to the next.
    m_colorCurrent =
        Engine::Mathf::SmoothDamp(m_colorCurrent, m_colorTarget, m_colorVelocity, COLOR_SMOOTHING_DURATION,
                                  std::numeric_limits<float>::infinity(), Engine::Time::unscaledDeltaTime());
    const float t = std::clamp(m_colorCurrent, 0.0f, 1.0f);
    // Blends each channel from START to END. Both are black, so only the alpha moves: t = 0.5
    // gives 0.175.
    const Engine::Color color{NON_INTERACTABLE_ITEM_COLOR_START.r +
                                  (NON_INTERACTABLE_ITEM_COLOR_END.r - NON_INTERACTABLE_ITEM_COLOR_START.r) * t,
                              NON_INTERACTABLE_ITEM_COLOR_START.g +
                                  (NON_INTERACTABLE_ITEM_COLOR_END.g - NON_INTERACTABLE_ITEM_COLOR_START.g) * t,
                              NON_INTERACTABLE_ITEM_COLOR_START.b +
                                  (NON_INTERACTABLE_ITEM_COLOR_END.b - NON_INTERACTABLE_ITEM_COLOR_START.b) * t,
                              NON_INTERACTABLE_ITEM_COLOR_START.a +
                                  (NON_INTERACTABLE_ITEM_COLOR_END.a - NON_INTERACTABLE_ITEM_COLOR_START.a) * t};
    for (const Engine::Ref<Item>& item : board->items())
        if (Item* live = item.get(); live && !live->interactable()) live->SetColor(color);
}

void BasicGameplayTutorial::RemoveDarkening() {
    // Clears at once, without a fade. The values are reset before the board check, so they are
    // zero even when no board is left.
    m_colorCurrent = 0.0f;
    m_colorVelocity = 0.0f;
    m_colorTarget = 0.0f;
    const Level* level = m_level.get();
    const Board* board = level ? level->board() : nullptr;
    if (!board) return;
    for (const Engine::Ref<Item>& item : board->items())
        if (Item* live = item.get(); live && !live->interactable()) live->SetColor(NON_INTERACTABLE_ITEM_COLOR_START);
}

}  // namespace Corvane
