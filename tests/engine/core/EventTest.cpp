// Snapshot semantics of events, owner references, and runtime scoping of listeners and instances.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Node.h"
#include "engine/core/ProviderSlot.h"
#include "engine/core/World.h"
#include "engine/platform/RuntimeScope.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/TestRuntime.h"

namespace {

using Calls = std::vector<std::string>;

// Drives Engine::Event with handlers that unsubscribe, subscribe, clear or raise while a raise is
// running, and compares a log of calls with the exact order expected. A raise works on the
// listeners present when it began, and a destroyed owner is the exception: its entries are skipped
// even in the raise under way. Listener::OnPing and the Speaker events are static, so tests share
// them, and a listener left behind would upset the counts of a later test. The last tests look at
// what the end of a runtime empties: events, instance slots and provider slots. They also check
// how EventRecorder turns raises into text.
TEST(Event, UnsubscribingDuringARaiseChangesOnlyLaterRaises) {
    Engine::Event<int> event;
    Calls calls;
    Engine::Subscription second;
    auto first = event.Subscribe(nullptr, [&](int) {
        calls.push_back("first");
        second = {};
    });
    second = event.Subscribe(nullptr, [&](int) { calls.push_back("second"); });

    event.Raise(1);
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (Calls{"first"}));
}

// A listener added by a handler is not part of the raise that added it, so the first log holds
// "first" alone.
TEST(Event, SubscribingDuringARaiseJoinsTheNextRaise) {
    Engine::Event<> event;
    Calls calls;
    std::vector<Engine::Subscription> added;
    auto first = event.Subscribe(nullptr, [&] {
        calls.push_back("first");
        // The new handle goes into a vector that outlives the raise, so the late listener is still
        // subscribed when the second raise comes.
        added.push_back(event.Subscribe(nullptr, [&] { calls.push_back("late"); }));
    });
    event.Raise();
    EXPECT_EQ(calls, (Calls{"first"}));
    calls.clear();
    // Without this reset the second raise would log "first" again and subscribe yet another late
    // listener.
    first.Reset();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"late"}));
}

TEST(Event, AListenerMayUnsubscribeItselfAndRaiseAgain) {
    Engine::Event<int> event;
    std::vector<int> seen;
    // Declared before the handler so that the lambda can capture it by reference; the next
    // statement fills it.
    Engine::Subscription self;
    self = event.Subscribe(nullptr, [&](int n) {
        seen.push_back(n);
        self.Reset();  // the handler stays alive for the rest of this raise
        // The nested raise starts after the removal and finds no listener, so 2 never reaches the
        // list. The condition would also stop a handler that was still subscribed from raising
        // without end.
        if (n == 1) event.Raise(2);
    });
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(Event, ARaiseInsideARaiseSkipsWhatWasRemovedBeforeIt) {
    Engine::Event<int> event;
    Calls calls;
    Engine::Subscription second;
    auto first = event.Subscribe(nullptr, [&](int n) {
        calls.push_back("first" + std::to_string(n));
        // The check on n keeps the nested raise from raising again. Order of events: raise 1 logs
        // first1, the handler drops the second listener, raise 2 logs first2, then raise 1 goes on
        // to its second entry and logs second1.
        if (n == 1) {
            second.Reset();
            event.Raise(2);  // began after the removal: the second listener is gone for it
        }
    });
    second = event.Subscribe(nullptr, [&](int n) { calls.push_back("second" + std::to_string(n)); });
    event.Raise(1);
    // The outer raise began before the removal, so it still calls the second listener.
    EXPECT_EQ(calls, (Calls{"first1", "first2", "second1"}));
}

TEST(Event, ManyListenersLeavingInAnyOrderKeepTheOthersInOrder) {
    Engine::Event<> event;
    Calls calls;
    std::vector<Engine::Subscription> subs;
    for (int i = 0; i < 10; ++i)
        subs.push_back(event.Subscribe(nullptr, [&calls, i] { calls.push_back(std::to_string(i)); }));
    // Mixes the first, the last-but-two and three adjacent entries, out of order, so that removal
    // is tried at an end and in the middle. Listeners 1, 2, 6 and 8 stay.
    for (int i : {7, 0, 3, 9, 4, 5}) subs[i].Reset();
    // A newcomer may take a freed place inside; it still comes last, and old handles cannot remove it.
    auto late = event.Subscribe(nullptr, [&] { calls.push_back("late"); });
    // These two handles were already reset above. Resetting one again and assigning over the other
    // must leave the newcomer alone, even if it now sits in a place they once named.
    subs[0].Reset();
    subs[7] = {};
    EXPECT_TRUE(late.active());
    EXPECT_FALSE(subs[3].active());
    EXPECT_TRUE(subs[8].active());
    // Four survivors of the ten plus the newcomer.
    EXPECT_EQ(event.listenerCount(), 5u);
    event.Raise();
    EXPECT_EQ(calls, (Calls{"1", "2", "6", "8", "late"}));
}

// The first raise logs both listeners although the first one empties the event; the second raise
// finds nobody, so the log does not grow.
TEST(Event, ClearingDuringARaiseLetsThatRaiseFinish) {
    Engine::Event<> event;
    Calls calls;
    auto first = event.Subscribe(nullptr, [&] {
        calls.push_back("first");
        event.Clear();
    });
    auto second = event.Subscribe(nullptr, [&] { calls.push_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    EXPECT_EQ(event.listenerCount(), 0u);
    // Clearing the event also turns off handles that were never reset themselves.
    EXPECT_FALSE(second.active());
}

// The inner block ends the event before the handle, so the handle has to notice on its own that
// there is nothing left to unsubscribe from.
TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Engine::Subscription sub;
    {
        Engine::Event<> event;
        sub = event.Subscribe(nullptr, [] {});
        EXPECT_TRUE(sub.active());
    }
    EXPECT_FALSE(sub.active());
    sub.Reset();
}

// A component that listens while it is enabled, with itself as the owner of the entry. The event
// is static, so all instances subscribe to the same one.
class Listener : public Engine::Component {
public:
    static inline Engine::Event<int> OnPing;
    int received = 0;
    // Runs after the count has gone up, so a hook that destroys other objects does not change what
    // this listener has counted.
    std::function<void()> onPing;
    Engine::Subscription subscription;

protected:
    void OnEnable() override {
        subscription = OnPing.Subscribe(this, [this](int) {
            ++received;
            if (onPing) onPing();
        });
    }
    void OnDisable() override { subscription.Reset(); }
};

class EventOwnerTest : public TestSupport::RuntimeTest {};

// A raise must check the owner just before it calls an entry, because an earlier handler in the
// same raise may have destroyed it.
TEST_F(EventOwnerTest, AnOwnerDestroyedDuringARaiseIsSkipped) {
    const struct {
        const char* owner;
        bool ownerIsNode;
    } cases[] = {{"a component", false}, {"a node", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        auto* first = Engine::Node::Create("First")->AddComponent<Listener>();
        auto* second = Engine::Node::Create("Second")->AddComponent<Listener>();
        // The two branches have different pointer types, so one is cast to the shared base and the
        // other converts to it.
        const Engine::Object* owner = c.ownerIsNode ? static_cast<const Engine::Object*>(&second->node()) : second;
        // This entry outlives its owner on purpose and touches nothing of it, so a call that should have
        // been skipped shows in the count, with or without the address sanitizer.
        int keptCalls = 0;
        // Unlike the listener's own subscription, this one is not reset in OnDisable, so only the
        // owner check can keep it from being called.
        Engine::Subscription kept = Listener::OnPing.Subscribe(owner, [&keptCalls](int) { ++keptCalls; });
        // The first listener subscribed earlier and is called earlier, so the second node goes
        // away while its entries are still ahead in the same raise.
        first->onPing = [&] { Engine::DestroyImmediate(&second->node()); };

        Listener::OnPing.Raise(1);
        EXPECT_EQ(first->received, 1);
        EXPECT_EQ(keptCalls, 0) << "the entry of a destroyed owner was called";
        EXPECT_EQ(Listener::OnPing.listenerCount(), 2u);  // the first listener and the kept entry
        // The hook refers to the second component, which is gone by now; left in place, the next
        // raise would run it again.
        first->onPing = nullptr;
        Listener::OnPing.Raise(2);
        EXPECT_EQ(keptCalls, 0);
        // Both remaining entries must go before the next case, or its count of 2 would be too
        // high.
        kept.Reset();
        Engine::DestroyImmediate(&first->node());
    }
}

// Each run reports the listener count before its raise and the number of pings received, expected
// as 1 and 1. A listener left over from the first run would make the second run start at 2.
TEST(RuntimeScope, TwoRuntimesBackToBackStartFromTheSameState) {
    // Static, so it outlives both runtimes and can be checked after the first one has ended.
    static Engine::InstanceSlot<Listener> instance;
    auto run = [] {
        TestSupport::TestRuntime harness;
        auto* listener = Engine::Node::Create("L")->AddComponent<Listener>();
        instance = listener;
        int before = static_cast<int>(Listener::OnPing.listenerCount());
        harness.Step(3);
        Listener::OnPing.Raise(7);
        // The numbers are copied into the pair before the harness ends, so the comparison below
        // does not touch the destroyed listener.
        return std::make_pair(before, listener->received);
    };
    auto first = run();
    EXPECT_FALSE(instance);
    EXPECT_EQ(Listener::OnPing.listenerCount(), 0u);
    auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, std::make_pair(1, 1));
}

TEST(RuntimeScope, ListenersLeftBehindAreReported) {
    Engine::Subscription leaked;
    std::vector<std::string> leaks;
    {
        Engine::RuntimeOptions options;
        TestSupport::TempFolder folder;
        options.dataFolder = folder.path();
        Engine::Runtime runtime(options);
        // With no owner and a handle declared outside the block, nothing ends this subscription
        // before the shutdown does.
        leaked = Listener::OnPing.Subscribe(nullptr, [](int) {});
        // Shutdown is called by hand here because it returns the list of what was still
        // subscribed.
        leaks = runtime.Shutdown();
    }
    ASSERT_EQ(leaks.size(), 1u);
    EXPECT_EQ(leaks[0], "Event");
    EXPECT_FALSE(leaked.active());  // and the runtime dropped it
}

}  // namespace

namespace {

struct Voice {
    virtual ~Voice() = default;
    virtual std::string Say() const = 0;
};

struct Plain final : Voice {
    std::string Say() const override { return "plain"; }
};

// One object is both the provider and a component, which is why it is passed twice to Install
// below: once as the interface and once as the owner.
struct VoiceComponent final : Engine::Component, Voice {
    std::string Say() const override { return "component"; }
};

// Covers the two ways a provider leaves its slot: its owning component is destroyed, or the
// runtime ends.
TEST(ProviderSlot, AnInstalledProviderLastsUntilItsOwnerGoesOrTheRuntimeEnds) {
    static Engine::ProviderSlot<Voice> voice{"Voice"};
    static Plain plain;
    {
        TestSupport::TestRuntime harness;
        EXPECT_FALSE(voice);
        voice.Install(&plain);
        ASSERT_TRUE(voice);
        EXPECT_EQ(voice->Say(), "plain");

        // A provider owned by a component reads as empty once the component is destroyed.
        auto* owned = Engine::Node::Create("Voice")->AddComponent<VoiceComponent>();
        voice.Install(owned, owned);
        EXPECT_EQ(voice->Say(), "component");
        Engine::DestroyImmediate(&owned->node());
        EXPECT_FALSE(voice);
        EXPECT_EQ(voice.get(), nullptr);

        // Installed again without an owner, so the check after the block can succeed only through
        // the end of the runtime.
        voice.Install(&plain);
    }
    // The end of the runtime uninstalls it.
    EXPECT_FALSE(voice);
}

}  // namespace

namespace {

enum class Tone { LOW, HIGH };
// The recorder prints Tone through this function, as "high" or "low". Shade has no such function
// and comes out as its number, so Shade::B reads 1.
const char* ToString(Tone tone) {
    return tone == Tone::LOW ? "low" : "high";
}
enum class Shade { A, B };

struct Speaker final : Engine::Component {
    static inline Engine::Event<Speaker&, int, const std::string&> OnSaid;
    static inline Engine::Event<Tone, Shade, std::optional<float>, bool> OnTone;
    static inline Engine::Event<> OnQuiet;
};

TEST(EventRecorder, ListsTheRaisesOfSeveralEventsInOrderWithTheirArguments) {
    TestSupport::TestRuntime harness;
    auto* speaker = Engine::Node::Create("Speaker")->AddComponent<Speaker>();
    {
        TestSupport::EventRecorder events;
        events.Record("OnSaid", Speaker::OnSaid).Record("OnTone", Speaker::OnTone).Record("OnQuiet", Speaker::OnQuiet);
        // The same event is recorded a second time with its own formatter, so one raise with 3
        // gives two lines: the full one and "OnSaidShort(30)".
        events.Record("OnSaidShort", Speaker::OnSaid,
                      [](Speaker&, int n, const std::string&) { return std::to_string(n * 10); });
        Speaker::OnSaid.Raise(*speaker, 3, "hello");
        Speaker::OnQuiet.Raise();
        Speaker::OnTone.Raise(Tone::HIGH, Shade::B, 2.5f, false);
        Speaker::OnTone.Raise(Tone::LOW, Shade::A, std::nullopt, true);
        EXPECT_EQ(events.Take(), (Calls{"OnSaid(Speaker, 3, hello)", "OnSaidShort(30)", "OnQuiet()",
                                        "OnTone(high, 1, 2.5, false)", "OnTone(low, 0, none, true)"}));
        // Take hands over the lines and leaves the recorder empty.
        EXPECT_TRUE(events.entries().empty());

        // After Stop the recorder no longer listens, so the next raise leaves no line and OnSaid
        // has no listeners left.
        events.Stop();
        Speaker::OnQuiet.Raise();
        EXPECT_TRUE(events.entries().empty());
        EXPECT_EQ(Speaker::OnSaid.listenerCount(), 0u);
    }
}

}  // namespace
