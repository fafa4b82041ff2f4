/*
 * Turns the tutorial list into live sequence objects and keeps three records in step: the entries,
 * the ids that can be made, and the instances. Init fills them, and the profile decides which
 * entries get an instance. Later changes, whether forced by id or made after a simulation, go
 * through CreateSequence again, so a failing template is handled the same way everywhere. Queries
 * walk the instances and skip empty Refs. The connectivity pause is worked out afresh from those
 * instances whenever a sequence starts or ends.
 */
#include "tutorials/TutorialManager.h"

#include <algorithm>
#include <exception>

#include "ai/AISimulationManager.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "foundation/ConnectivityManager.h"
#include "foundation/JSONUtils.h"
#include "foundation/JsonView.h"
#include "profile/Profile.h"

namespace Corvane {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + Engine::Log::Printable(text) + "'";
}

}  // namespace

void TutorialManager::Awake() {
    instance = this;
    TutorialButtonFilter::SetCurrent(this, this);
    TutorialSequences::SetCurrent(this, this);
}

void TutorialManager::OnEnable() {
    // The handlers capture this, so they are held in a set that OnDisable clears.
    m_subscriptions.Add(
        TutorialSequence::OnStarted.Subscribe(this, [this](TutorialSequence&) { UpdateConnectivityPause(); }));
    m_subscriptions.Add(
        TutorialSequence::OnEnded.Subscribe(this, [this](TutorialSequence&) { UpdateConnectivityPause(); }));
    m_subscriptions.Add(AISimulationManager::OnSimulationEnded.Subscribe(
        this, [this](const std::vector<AnalyticsParams>&) { RestoreAfterSimulation(); }));
}

void TutorialManager::OnDisable() {
    m_subscriptions.Clear();
}

// ---- start ---------------------------------------------------------------------------------------------------

void TutorialManager::Init() {
    m_properties.clear();
    m_loadableIds.clear();
    m_sequences.clear();
    Json list;
    try {
        // A failed load leaves the list without a "sequences" array, so the check below ends Init
        // for that case too.
        list = JSONUtils::LoadResource(PATH);
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("Could not read the tutorial list ") + PATH + ": " +
                             Engine::Log::Printable(error.what()));
    }
    const JsonView sequences = JsonView(list)["sequences"];
    if (!sequences.IsArray()) {
        // Without a list no tutorial runs and every button is allowed.
        Engine::Log::Warning(std::string("The tutorial list ") + PATH + " has no \"sequences\"; no tutorial runs");
        // Returning before m_initialized is set means that, on a first Init, AnySequenceActive
        // answers false and RestoreAfterSimulation does nothing.
        return;
    }
    const ProfileTutorials& completed = Profile::instance().tutorials();
    for (const JsonView entry : sequences.Elements()) {
        // The entry is stored before it is checked, so a skipped one still keeps its place. The
        // reference taken next holds only until the following push_back, which may move the
        // vector's storage.
        m_properties.push_back(TutorialSequenceProperties::Deserialize(entry));
        const TutorialSequenceProperties& properties = m_properties.back();
        if (properties.id.empty()) {
            Engine::Log::Warning("A tutorial list entry has no id; it is skipped");
            continue;
        }
        // The search stops short of the entry just added, which would otherwise match itself. With
        // ids a, b, a the third pass looks at the first two, finds index 0 and skips the repeat.
        const auto first = std::find_if(m_properties.begin(), m_properties.end() - 1,
                                        [&](const TutorialSequenceProperties& p) { return p.id == properties.id; });
        if (first != m_properties.end() - 1) {
            Engine::Log::Warning("The tutorial " + Quoted(properties.id) + " is listed twice; the repeat is skipped");
            continue;
        }
        if (completed.IsCompleted(properties.id)) {
            // A completed entry counts as loadable without its template being tried, so it can be
            // made later if the profile stops listing it as completed.
            m_loadableIds.push_back(properties.id);
            continue;
        }
        if (TutorialSequence* sequence = CreateSequence(properties)) {
            // An id whose sequence could not be made stays out of the list, and
            // RestoreAfterSimulation therefore does not try it again after each batch.
            m_loadableIds.push_back(properties.id);
            m_sequences.emplace_back(sequence);
        }
    }
    m_initialized = true;
}

TutorialSequence* TutorialManager::CreateSequence(const TutorialSequenceProperties& properties) {
    // An empty prefab path takes the same way out as a template that does not load.
    Engine::Node* object =
        properties.prefab.empty() ? nullptr : Engine::Resources::Instantiate(properties.prefab, &node());
    if (!object) {
        Engine::Log::Warning("The tutorial " + Quoted(properties.id) + " has no template at " +
                             Quoted(properties.prefab) + "; it is skipped");
        return nullptr;
    }
    object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    TutorialSequence* sequence = object->GetComponent<TutorialSequence>();
    bool started = false;
    if (!sequence) {
        Engine::Log::Warning("The template of the tutorial " + Quoted(properties.id) +
                             " holds no tutorial sequence; it is skipped");
    } else {
        // An exception from Init counts as a refusal: started stays false and the object is
        // destroyed below, so one bad sequence does not stop the rest of the list.
        try {
            started = sequence->Init(properties);
        } catch (const std::exception& error) {
            Engine::Log::Warning("The tutorial " + Quoted(properties.id) +
                                 " failed to start: " + Engine::Log::Printable(error.what()));
        }
        if (!started) Engine::Log::Warning("The tutorial " + Quoted(properties.id) + " cannot run; it is skipped");
    }
    if (!started) {
        // A half-made sequence might still listen to its trigger: it goes now.
        Engine::DestroyImmediate(object);
        return nullptr;
    }
    return sequence;
}

// ---- queries -------------------------------------------------------------------------------------------------

const TutorialSequenceProperties* TutorialManager::GetProperties(std::string_view id) const {
    if (id.empty()) return nullptr;
    // The first match wins, so a repeated id always resolves to its earliest entry;
    // RestoreAfterSimulation relies on this to recognise repeats.
    for (const TutorialSequenceProperties& properties : m_properties)
        if (properties.id == id) return &properties;
    return nullptr;
}

bool TutorialManager::AnySequenceActive() const {
    if (!m_initialized) return false;
    for (const auto& sequence : m_sequences)
        if (sequence && sequence->active()) return true;
    return false;
}

bool TutorialManager::IsButtonAllowed(std::string_view buttonName) const {
    for (const auto& sequence : m_sequences) {
        if (!sequence || !sequence->active()) continue;
        // One refusal from an active sequence is enough; with no active sequence the loop falls
        // through and the button is allowed.
        if (!sequence->IsButtonAllowed(buttonName)) return false;
    }
    return true;
}

std::vector<TutorialSequence*> TutorialManager::sequences() const {
    std::vector<TutorialSequence*> live;
    for (const auto& sequence : m_sequences)
        if (sequence) live.push_back(sequence.get());
    return live;
}

TutorialSequence* TutorialManager::GetSequence(std::string_view id) const {
    TutorialSequence* finished = nullptr;
    for (const auto& sequence : m_sequences) {
        if (!sequence || sequence->id() != id) continue;
        if (sequence->state() != TutorialSequence::State::DONE) return sequence.get();
        // A finished instance is only remembered, since an unfinished one with the same id may
        // follow it in the list.
        if (!finished) finished = sequence.get();
    }
    return finished;
}

bool TutorialManager::Loadable(std::string_view id) const {
    return std::find(m_loadableIds.begin(), m_loadableIds.end(), id) != m_loadableIds.end();
}

// ---- force operations ----------------------------------------------------------------------------------------

void TutorialManager::ForceSequenceComplete(std::string_view id) {
    if (!GetProperties(id) || Profile::instance().tutorials().IsCompleted(id)) return;
    // A finished instance has nothing left to complete: the first unfinished one is the live one.
    const auto it = std::find_if(m_sequences.begin(), m_sequences.end(), [&](const Engine::Ref<TutorialSequence>& s) {
        return s && s->id() == id && s->state() != TutorialSequence::State::DONE;
    });
    if (it == m_sequences.end()) return;
    // The Ref is copied because the erase below makes the iterator useless, while the node is
    // still needed afterwards.
    Engine::Ref<TutorialSequence> sequence = *it;
    try {
        sequence->Complete();
    } catch (const std::exception& error) {
        Engine::Log::Warning("The tutorial " + Quoted(id) +
                             " failed while completing: " + Engine::Log::Printable(error.what()));
    }
    m_sequences.erase(std::find(m_sequences.begin(), m_sequences.end(), sequence));
    // Complete deactivates the node itself, but if it threw before that point the object would
    // still be showing.
    if (sequence) sequence->node().SetActive(false);
}

void TutorialManager::ForceSequenceIncomplete(std::string_view id) {
    const TutorialSequenceProperties* properties = GetProperties(id);
    Profile& profile = Profile::instance();
    if (!properties || !profile.tutorials().IsCompleted(id)) return;
    ProfileTutorials::IdSet completed = profile.tutorials().completed();
    // The completion check above means the id is in this copy. The edited set is then handed back
    // whole and saved before the new instance starts waiting.
    completed.erase(completed.find(id));
    profile.tutorials().SetCompleted(std::move(completed));
    profile.Save();
    // The instance that finished in this run goes, so the list holds one instance per id.
    for (auto it = m_sequences.begin(); it != m_sequences.end();) {
        if (*it && (*it)->id() == id && (*it)->state() == TutorialSequence::State::DONE) {
            Engine::Destroy(&(*it)->node());
            it = m_sequences.erase(it);
        } else {
            ++it;
        }
    }
    // The new instance goes to the end, so m_sequences follows creation order and can differ from
    // the order of the list.
    if (TutorialSequence* sequence = CreateSequence(*properties)) m_sequences.emplace_back(sequence);
}

void TutorialManager::CompleteMain() {
    // Ids are collected first because ForceSequenceComplete erases from m_sequences, which would
    // break a loop running over it. They are copied as strings so they do not depend on the
    // sequences being completed.
    std::vector<std::string> ids;
    for (const auto& sequence : m_sequences)
        if (sequence && sequence->type() == TutorialSequence::Type::MAIN &&
            sequence->state() != TutorialSequence::State::DONE)
            ids.push_back(sequence->id());
    for (const std::string& id : ids) ForceSequenceComplete(id);
}

void TutorialManager::RestoreAfterSimulation() {
    if (!m_initialized) return;
    const ProfileTutorials& completed = Profile::instance().tutorials();
    for (const TutorialSequenceProperties& properties : m_properties) {
        if (properties.id.empty() || !Loadable(properties.id) || completed.IsCompleted(properties.id)) continue;
        // Compares addresses, not contents: if entries 0 and 2 share an id, GetProperties returns
        // entry 0, so entry 2 is passed over and only one instance is made.
        if (GetProperties(properties.id) != &properties) continue;  // a repeated entry
        TutorialSequence* existing = GetSequence(properties.id);
        if (existing && existing->state() != TutorialSequence::State::DONE) continue;
        // GetSequence prefers an unfinished instance, so at this point those left with this id are
        // finished ones. They go before the replacement is made. An id dropped by
        // ForceSequenceComplete has none, and the loop removes nothing.
        for (auto it = m_sequences.begin(); it != m_sequences.end();) {
            if (*it && (*it)->id() == properties.id) {
                Engine::Destroy(&(*it)->node());
                it = m_sequences.erase(it);
            } else {
                ++it;
            }
        }
        if (TutorialSequence* sequence = CreateSequence(properties)) m_sequences.emplace_back(sequence);
    }
}

void TutorialManager::UpdateConnectivityPause() {
    // Asks about all sequences instead of trusting which event came in, so one ending while
    // another still runs leaves the checks paused.
    if (ConnectivityManager* connectivity = ConnectivityManager::instance.get())
        connectivity->SetPaused(AnySequenceActive());
}

}  // namespace Corvane
