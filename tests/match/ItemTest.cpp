// Real items from the shipped catalogue and templates on headless physics (the match scene's gravity of 25
// and its layers), stepped at the harness's 1/60 s: falling and landing, the pick held in place, the
// flight into a slot, ejection and launches with their landing rule, both shuffles, appearing and
// disappearing, the booster hold, impacts, the saved form, creation order and the volume factor.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "foundation/JsonView.h"
#include "match/content/ItemProperties.h"
#include "tests/match/MatchFixture.h"

namespace {

using Corvane::Item;
using Corvane::ItemManager;
using Engine::Vector3;
using State = Item::State;
using MatchTesting::ItemEventLog;

constexpr float EPS = 1e-4f;

int Layer(const char* name) {
    return Engine::LayerMask::NameToLayer(name);
}

// Every collider of the item is on this layer.
bool AllOnLayer(const Item& item, const char* name) {
    for (Engine::Collider* collider : item.colliders())
        if (collider->node().layer() != Layer(name)) return false;
    return !item.colliders().empty();
}

bool AnyParticlesPlaying(const Item& item) {
    for (auto* particles : item.node().GetComponentsInChildren<Engine::ParticleSystem>(true))
        if (particles->isPlaying()) return true;
    return false;
}

class ItemTest : public MatchTesting::MatchTest {};

TEST_F(ItemTest, ADroppedItemFallsAndComesToRestOnTheFloor) {
    Item* apple = Make("apple", {1, 2, 1});
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->id(), "apple");
    EXPECT_EQ(apple->type(), Item::Type::NORMAL);
    EXPECT_EQ(apple->state(), State::IDLE);
    EXPECT_TRUE(apple->interactable());
    EXPECT_TRUE(AllOnLayer(*apple, "Item"));
    EXPECT_FLOAT_EQ(apple->attachScale(), 0.7f);  // catalogue scale 1 x 0.7
    Step(10);
    EXPECT_LT(apple->transform().position().y, 2.0f);  // gravity pulls it down
    const double settled = SettleTime(*apple, 3.0);
    ASSERT_GE(settled, 0.0) << "the apple did not come to rest within 3 s";
    EXPECT_NEAR(apple->transform().position().y, 0.25f, 0.02f);  // a 0.5 ball resting on the floor
    EXPECT_EQ(apple->state(), State::IDLE);
}

// A pick holds the item where it was picked (1.1 x its size, gravity off) until the bar takes it: a
// queued item waits there, and is not pulled to the world origin.
TEST_F(ItemTest, ASelectedItemIsHeldWhereItWasPicked) {
    Item* dice = Make("dice", {2, 1.5f, -1});
    ASSERT_NE(dice, nullptr);
    ItemEventLog events;
    dice->Select();
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"selected(dice SELECTED)"}));
    EXPECT_TRUE(Playing("itemSelect"));
    EXPECT_FALSE(dice->rigidbody()->useGravity());
    EXPECT_NEAR(dice->transform().localScale().x, 1.1f, EPS);
    dice->SetInteractable(false);  // as the bar does for a queued item
    RunFor(1.0);
    EXPECT_EQ(dice->state(), State::SELECTED);
    EXPECT_FALSE(dice->interactable());
    const Vector3 at = dice->transform().position();
    EXPECT_NEAR(at.x, 2.0f, 0.01f);
    EXPECT_NEAR(at.y, 1.5f, 0.01f);
    EXPECT_NEAR(at.z, -1.0f, 0.01f);
    // Move steers a selected item; it is ignored in any other state.
    dice->Move({1, 2, 0});
    RunFor(0.5);
    EXPECT_NEAR((dice->transform().position() - Vector3(1, 2, 0)).magnitude(), 0.0f, 0.01f);
}

TEST_F(ItemTest, AMutedItemIsSilentButItsAppearSoundStillPlays) {
    Item* lime = Make("lime", {0, 1, 0});
    ASSERT_NE(lime, nullptr);
    lime->SetMute(true);
    lime->Select();
    EXPECT_FALSE(Playing("itemSelect"));
    Engine::Node* slot = Engine::Node::Create("Slot");
    lime->node().SetParent(slot);
    lime->Attach(slot, false);
    EXPECT_FALSE(Playing("itemCollect"));
    lime->Appear(0.0f);
    EXPECT_TRUE(Playing("matchOverStar"));
    EXPECT_TRUE(EffectPlaying("itemAppear"));
}

// The flight into a slot: 0.1 s of easing from the pick to the locator, frame by frame at 1/60 s.
TEST_F(ItemTest, AttachingFliesIntoTheSlotInATenthOfASecond) {
    Item* brick = Make("brick", {1, 1, 1});
    ASSERT_NE(brick, nullptr);
    Engine::Node* slot = Engine::Node::Create("Slot");
    slot->transform().SetPosition({-2, 0.5f, -4});
    brick->Select();
    ItemEventLog events;
    brick->node().SetParent(slot);  // the slot parents the item before it attaches it
    brick->Attach(slot, false);
    EXPECT_EQ(brick->state(), State::ATTACHING);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"attaching(brick ATTACHING)"}));
    EXPECT_TRUE(Playing("itemCollect"));
    EXPECT_TRUE(brick->rigidbody()->isKinematic());
    EXPECT_TRUE(AllOnLayer(*brick, "Selected"));
    EXPECT_EQ(brick->attachTarget(), slot);

    Step(3);  // halfway: between the pick and the slot
    EXPECT_EQ(brick->state(), State::ATTACHING);
    const float x = brick->transform().position().x;
    EXPECT_LT(x, 1.0f);
    EXPECT_GT(x, -2.0f);
    Step(3);  // 0.1 s
    EXPECT_EQ(brick->state(), State::ATTACHED);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"attaching(brick ATTACHING)", "attached(brick ATTACHED)"}));
    EXPECT_NEAR((brick->transform().position() - Vector3(-2, 0.5f, -4)).magnitude(), 0.0f, EPS);
    EXPECT_LT(Engine::Quaternion::Angle(brick->transform().rotation(), Engine::Quaternion::Euler(-130, 0, -180)),
              0.05f);
    EXPECT_NEAR(brick->transform().localScale().x, 0.9f * 0.7f, EPS);  // catalogue scale 0.9 x 0.7
    RunFor(1.0);                                                       // it stays in the slot
    EXPECT_EQ(brick->state(), State::ATTACHED);
    EXPECT_NEAR(brick->transform().localPosition().y, 0.0f, EPS);

    // An immediate attach lands at once.
    Item* dice = Make("dice", {3, 1, 3});
    dice->node().SetParent(slot);
    events.Clear();
    dice->Attach(slot, true);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"attached(dice ATTACHED)"}));
    EXPECT_NEAR((dice->transform().position() - Vector3(-2, 0.5f, -4)).magnitude(), 0.0f, EPS);
}

TEST_F(ItemTest, EjectionThrowsTheItemUpAndBackSpinningAndItRegainsItsSize) {
    Engine::Node* slot = Engine::Node::Create("Slot");
    slot->transform().SetPosition({0, 0.5f, -6});
    Item* cookie = Make("cookie", {0, 1, 0});
    ASSERT_NE(cookie, nullptr);
    cookie->node().SetParent(slot);
    cookie->Attach(slot, true);
    cookie->node().SetParent(container());
    ItemEventLog events;
    cookie->Eject(0.25f);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"ejected(cookie FLYING)"}));
    const Vector3 velocity = cookie->velocity();
    EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
    EXPECT_NEAR(velocity.y, 18.509f, 1e-3f);
    EXPECT_NEAR(velocity.z, 5.288f, 1e-3f);
    EXPECT_NEAR(cookie->rigidbody()->angularVelocity().magnitude(), 45.0f, 1e-2f);
    EXPECT_FALSE(cookie->rigidbody()->isKinematic());
    EXPECT_TRUE(cookie->rigidbody()->useGravity());
    EXPECT_TRUE(AllOnLayer(*cookie, "Flying"));
    EXPECT_TRUE(AnyParticlesPlaying(*cookie));
    RunFor(0.25);  // back to its pile size over the scale duration
    EXPECT_NEAR(cookie->transform().localScale().x, 1.0f, EPS);
    EXPECT_EQ(cookie->state(), State::FLYING);
    // Up and over: no landing before 1.0 s; it comes down on the floor and lands there.
    const double settled = SettleTime(*cookie, 4.0);
    ASSERT_GE(settled, 0.0);
    EXPECT_EQ(cookie->state(), State::IDLE);
    EXPECT_TRUE(AllOnLayer(*cookie, "Item"));
    EXPECT_GT(cookie->transform().position().z, -6.0f + 5.0f);  // it travelled back onto the pile
}

// A launched item lands on whatever it touches after 1.0 s, except walls and the ceiling; after 1.5 s it
// is back on the pile whatever it touches.
TEST_F(ItemTest, ALaunchLandsOnTheFloorAfterASecondButNotOnAWall) {
    struct Case {
        const char* name;
        float height;         // dropped from here with no speed
        const char* surface;  // what it falls onto
        float idleAfter;      // seconds until IDLE
    };
    // Just above the platform it touches at once: the contact began before 1.0 s, so only the 1.5 s limit
    // ends the flight. From 18 units above it meets the platform after 1.2 s and lands then, unless the
    // platform is a wall: then it keeps flying until 1.5 s.
    const Case cases[] = {
        {"early touch", 0.3f, "Default", 1.5f},
        {"late landing", 18.0f, "Default", 1.2f},
        {"wall", 18.0f, "Wall", 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A platform a unit above the floor, so only it is touched.
        Engine::Node* platform = MakeStaticBox("Platform", {10, 0.75f, 10}, {4, 0.5f, 4}, c.surface);
        Item* block = Make("block", {10, c.height + 1.0f, 10});
        ASSERT_NE(block, nullptr);
        block->Launch(Vector3::zero, false, 0.0f);
        EXPECT_EQ(block->rigidbody()->angularVelocity(), Vector3::zero);
        int frames = 0;
        while (block->state() == State::FLYING && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0, c.idleAfter, 0.05) << frames << " frames";
        EXPECT_EQ(block->state(), State::IDLE);
        Engine::DestroyImmediate(&block->node());
        Engine::DestroyImmediate(platform);
        Step();
    }
}

TEST_F(ItemTest, AShuffleThrowsAnIdleItemUpForAQuarterSecondEitherSideOfASecond) {
    Item* plum = Make("plum", {0, 0.2f, 0});
    ASSERT_NE(plum, nullptr);
    SettleTime(*plum, 2.0);
    const Engine::Random::State seed = Engine::Random::state();
    plum->Shuffle(false);
    EXPECT_EQ(plum->state(), State::SHUFFLING);
    EXPECT_TRUE(AllOnLayer(*plum, "Shuffle"));
    const Vector3 throwVelocity = plum->velocity();
    EXPECT_NEAR(throwVelocity.magnitude(), 15.0f, 1e-3f);
    EXPECT_GT(throwVelocity.y, 0.0f);
    const Vector3 spin = plum->rigidbody()->angularVelocity();
    EXPECT_LT(spin.magnitude(), 30.0f);
    // The same generator state gives the same throw.
    Engine::Random::SetState(seed);
    const float duration = Engine::Random::Range(0.75f, 1.25f);
    EXPECT_GE(duration, 0.75f);
    EXPECT_LE(duration, 1.25f);
    plum->Shuffle(false);  // not IDLE: nothing happens
    EXPECT_EQ(plum->velocity(), throwVelocity);
    int frames = 0;
    while (plum->state() == State::SHUFFLING && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, static_cast<int>(std::ceil(duration * 60.0f - 1e-3f)));
    EXPECT_EQ(plum->state(), State::IDLE);
    EXPECT_TRUE(AllOnLayer(*plum, "Item"));
}

TEST_F(ItemTest, ALowGravityShuffleKeepsATenthOfGravityUntilTheItemIsIdleAgain) {
    Item* egg = Make("egg", {0, 0.3f, 0});
    ASSERT_NE(egg, nullptr);
    SettleTime(*egg, 2.0);
    egg->Shuffle(true);
    auto* lift = egg->node().GetComponent<Engine::ConstantForce>();
    ASSERT_NE(lift, nullptr);
    EXPECT_NEAR(lift->force().y, 0.9f * 25.0f, 1e-3f);  // mass 1, against a gravity of 25
    // In the air the item slows at a tenth of gravity: 2.5 units a second, per second.
    Step(6);
    const float before = egg->velocity().y;
    Step(12);
    EXPECT_NEAR((egg->velocity().y - before) / 0.2f, -2.5f, 0.3f);
    int frames = 18;
    while (egg->state() == State::SHUFFLING && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 75);  // 1.25 s
    Step();                 // the lift went with the return to IDLE
    EXPECT_EQ(egg->node().GetComponent<Engine::ConstantForce>(), nullptr);
    EXPECT_TRUE(egg->rigidbody()->useGravity());
}

TEST_F(ItemTest, AppearingGrowsTheItemInAfterItsDelay) {
    Item* pear = Make("pear", {0, 1, 0});
    ASSERT_NE(pear, nullptr);
    pear->Appear(0.3f);
    EXPECT_EQ(pear->state(), State::APPEARING_DELAY);
    EXPECT_FALSE(pear->interactable());
    EXPECT_TRUE(pear->rigidbody()->isKinematic());
    EXPECT_FALSE(pear->rigidbody()->useGravity());
    EXPECT_NEAR(pear->transform().localScale().x, 0.0001f, 1e-6f);
    EXPECT_TRUE(pear->animating());
    Step(18);  // 0.3 s
    EXPECT_EQ(pear->state(), State::APPEARING);
    EXPECT_TRUE(AllOnLayer(*pear, "Shuffle"));
    EXPECT_FALSE(pear->rigidbody()->isKinematic());
    EXPECT_TRUE(pear->rigidbody()->useGravity());
    EXPECT_TRUE(Playing("matchOverStar"));
    EXPECT_TRUE(EffectPlaying("itemAppear"));
    Step(10);
    EXPECT_GT(pear->transform().localScale().x, 0.5f);  // growing (overshooting a little on the way)
    Step(11);                                           // 0.35 s of growing
    EXPECT_EQ(pear->state(), State::IDLE);
    EXPECT_NEAR(pear->transform().localScale().x, 1.0f, EPS);
    EXPECT_TRUE(pear->interactable());
    EXPECT_TRUE(AllOnLayer(*pear, "Item"));

    Item* orange = Make("orange", {2, 1, 0});
    orange->Appear(0.0f);  // no delay state
    EXPECT_EQ(orange->state(), State::APPEARING);
}

TEST_F(ItemTest, StarsAppearWithTheirOwnEffectAndAReservedItemWithNone) {
    Item* star = Make("winSequenceStarWin", {0, 1, 0});
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->type(), Item::Type::STAR_WIN);
    star->Appear(0.0f);
    EXPECT_TRUE(EffectPlaying("itemAppearWin"));
    EXPECT_FALSE(EffectPlaying("itemAppear"));
    const int stars = PlayingCount("matchOverStar");
    EXPECT_EQ(stars, 1);

    Corvane::ItemProperties reserved = *catalogue().GetProperties("dice");
    reserved.id = "reserved";
    reserved.type = Item::Type::RESERVED;
    Item* item = Item::Create(container(), reserved);
    ASSERT_NE(item, nullptr);
    item->Appear(0.0f);
    EXPECT_EQ(item->state(), State::APPEARING);
    EXPECT_EQ(PlayingCount("matchOverStar"), stars);  // nothing more
    EXPECT_FALSE(EffectPlaying("itemAppear"));
}

TEST_F(ItemTest, DisappearingShrinksTheItemAwayAndAReferenceThenReadsEmpty) {
    Item* candy = Make("candy", {0, 1, 0});
    ASSERT_NE(candy, nullptr);
    Engine::Ref<Item> kept = candy;
    ItemEventLog events;
    candy->Disappear(0.3f);
    EXPECT_EQ(candy->state(), State::DISAPPEARING_DELAY);
    Step(18);
    EXPECT_EQ(candy->state(), State::DISAPPEARING);
    EXPECT_TRUE(candy->rigidbody()->isKinematic());
    for (Engine::Collider* collider : candy->colliders()) EXPECT_FALSE(collider->enabled());
    const Vector3 start = candy->transform().position();
    Step(8);
    ASSERT_TRUE(kept);
    EXPECT_LT(kept->transform().localScale().x, 1.0f);
    EXPECT_GT((kept->transform().position() - start).magnitude(), 0.1f);  // drifting along its forward
    Step(1);                                                              // 0.15 s: gone at the end of the frame
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"destroyed(candy DISAPPEARING)"}));
    EXPECT_FALSE(kept);

    Item* lemon = Make("lemon", {1, 1, 0});
    lemon->Disappear(0.0f);
    EXPECT_EQ(lemon->state(), State::DISAPPEARING);
}

TEST_F(ItemTest, TheFanHoldsAnItemOutOfGravityAndLetsItGo) {
    Item* ball = Make("beachBall", {0, 2, 0});
    ASSERT_NE(ball, nullptr);
    ball->SetManipulateByBoost(true);
    EXPECT_EQ(ball->state(), State::MANIPULATE_BY_BOOST);
    EXPECT_TRUE(ball->animating());
    EXPECT_FALSE(ball->rigidbody()->useGravity());
    EXPECT_TRUE(AllOnLayer(*ball, "Flying"));
    RunFor(0.5);
    EXPECT_NEAR(ball->transform().position().y, 2.0f, 0.01f);
    ball->SetManipulateByBoost(false);
    EXPECT_EQ(ball->state(), State::IDLE);
    EXPECT_TRUE(ball->rigidbody()->useGravity());
    EXPECT_TRUE(AllOnLayer(*ball, "Item"));
}

TEST_F(ItemTest, AHardLandingSoundsAnImpactUnlessMuted) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "unmuted");
        // Thrown sideways, it hits the floor hard and slides on.
        Item* rugby = Make("rugbyBall", {muted ? 4.0f : -4.0f, 1.5f, 0});
        ASSERT_NE(rugby, nullptr);
        rugby->SetMute(muted);
        rugby->SetVelocity({6, 0, 0});
        const int before = PlayingCount("impact");
        bool heard = false;
        for (int i = 0; i < 40 && !heard; ++i) {
            Step();
            heard = PlayingCount("impact") > before;
        }
        EXPECT_EQ(heard, !muted);
    }
}

TEST_F(ItemTest, TheSavedFormPlacesAnItemAgain) {
    Item* duck = Make("duck", {1.5f, 0.5f, -2});
    ASSERT_NE(duck, nullptr);
    duck->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    const Corvane::Json saved = duck->Serialize();
    EXPECT_EQ(saved["id"], "duck");
    EXPECT_EQ(saved["position"], "1.5,0.5,-2");
    EXPECT_EQ(saved["rotation"], "0,90,0");

    Corvane::Json withColor = saved;
    withColor["color"] = "1,0,0,1";
    Item* copy = Item::Create(container(), *catalogue().GetProperties("duck"), Corvane::JsonView(withColor));
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR((copy->transform().position() - Vector3(1.5f, 0.5f, -2)).magnitude(), 0.0f, EPS);
    EXPECT_LT(Engine::Quaternion::Angle(copy->transform().rotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.05f);
    EXPECT_EQ(copy->color(), Engine::Color(1, 0, 0, 1));

    Corvane::Json broken = saved;
    broken["position"] = "a,b,c";  // unreadable: the item stays where it was made
    Item* kept = Item::Create(container(), *catalogue().GetProperties("duck"), Corvane::JsonView(broken));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().position(), Vector3::zero);
}

TEST_F(ItemTest, ItemsOrderByWhenTheyWereMadeNotByReusedIds) {
    Item* first = Make("apple", {0, 1, 0});
    Item* gone = Make("apple", {0, 1, 0});
    Engine::DestroyImmediate(&gone->node());
    Item* second = Make("apple", {0, 1, 0});
    Item* third = Make("apple", {0, 1, 0});
    EXPECT_LT(first->CompareTo(*second), 0);
    EXPECT_LT(second->CompareTo(*third), 0);
    EXPECT_GT(third->CompareTo(*first), 0);
    EXPECT_EQ(second->CompareTo(*second), 0);
}

TEST_F(ItemTest, CompactShapesScoreAHigherVolumeFactor) {
    Item* dice = Make("dice", {0, 5, 0});    // a 0.4 cube
    Item* brick = Make("brick", {3, 5, 0});  // 0.55 x 0.25 x 0.3
    ASSERT_NE(dice, nullptr);
    ASSERT_NE(brick, nullptr);
    EXPECT_NEAR(dice->GetVolumeFactor(), 0.064f, 1e-5f);
    EXPECT_NEAR(brick->GetVolumeFactor(), 0.01875f, 1e-5f);
    Item* duck = Make("duck", {-3, 5, 0});
    // Two spheres make one duck: the box around both (0.42 x 0.6 x 0.48) counts.
    EXPECT_NEAR(duck->GetVolumeFactor(), 0.084672f, 1e-4f);
}

}  // namespace
