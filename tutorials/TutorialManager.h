#pragma once
// The tutorial manager: the list of tutorial sequences ("JSON/Tutorials.json"), a live instance of every
// sequence the player has not completed, and the two answers the rest of the game asks of the tutorials:
// whether a screen button may act now and whether a tutorial is running. It also completes or forgets
// sequences by id for the debug page and the AI-against-AI batches, and pauses the connectivity checks
// while a sequence runs (decided only when a sequence starts or completes).
//
// A bad list entry (an empty or repeated id, a template that does not load, one without a sequence, or a
// sequence that cannot start) is skipped with a warning; the entries after it load as usual.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Ref.h"
#include "foundation/ManagerBase.h"
#include "foundation/TutorialButtonFilter.h"
#include "foundation/TutorialSequences.h"
#include "services/TutorialStepEvents.h"
#include "tutorials/TutorialSequence.h"

namespace Corvane {

class TutorialManager final : public ManagerBase, public TutorialButtonFilter, public TutorialSequences {
public:
    static inline Engine::InstanceSlot<TutorialManager> instance;
    static constexpr const char* PATH = "JSON/Tutorials.json";

    // Loads the list and makes a waiting instance of every sequence not completed in the profile.
    void Init() override;

    // Every entry of the list in file order (a skipped entry keeps its place); empty without a list.
    const std::vector<TutorialSequenceProperties>& properties() const { return m_properties; }
    // The entry with that id; null for an empty or unknown id.
    const TutorialSequenceProperties* GetProperties(std::string_view id) const;

    // False until Init has finished; then whether any live sequence is active.
    bool AnySequenceActive() const;
    // False when an active sequence refuses the button; sequences that are not active are not asked.
    bool IsButtonAllowed(std::string_view buttonName) const;

    // Completes the first unfinished live sequence with that id at once and drops it from the list; nothing
    // for an unknown id or one already completed in the profile.
    void ForceSequenceComplete(std::string_view id);
    // Forgets a completion (saved) and makes a new waiting instance, dropping the finished one; nothing for
    // an unknown id or one not completed in the profile.
    void ForceSequenceIncomplete(std::string_view id);

    // The live instances in creation order (finished ones included until they are dropped).
    std::vector<TutorialSequence*> sequences() const;
    // The first unfinished live instance with that id, else the first finished one; null for none.
    TutorialSequence* GetSequence(std::string_view id) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsAllowed(std::string_view buttonId) const override { return IsButtonAllowed(buttonId); }
    bool sequenceActive() const override { return AnySequenceActive(); }
    // Every unfinished MAIN sequence completed (the AI batches, before they start).
    void CompleteMain() override;

private:
    // A live, waiting instance of the entry under the manager; null (with a warning) when it cannot be made.
    TutorialSequence* CreateSequence(const TutorialSequenceProperties& properties);
    // After an AI batch has put the profile back: every sequence not completed in it waits again.
    void RestoreAfterSimulation();
    void UpdateConnectivityPause();
    bool Loadable(std::string_view id) const;

    std::vector<TutorialSequenceProperties> m_properties;
    std::vector<std::string> m_loadableIds;  // entries that made a sequence, in list order
    std::vector<Engine::Ref<TutorialSequence>> m_sequences;
    Engine::SubscriptionSet m_subscriptions;
};

}  // namespace Corvane
