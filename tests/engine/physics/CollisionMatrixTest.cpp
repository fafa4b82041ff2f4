// The collision matrix: symmetric, all-colliding by default, read from scene settings.
#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/CollisionMatrix.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::CollisionMatrix;

TEST(CollisionMatrix, EveryPairCollidesUntilSetAndSettingIsSymmetric) {
    CollisionMatrix matrix;
    EXPECT_TRUE(matrix.Collides(0, 31));
    matrix.Set(3, 9, false);
    EXPECT_FALSE(matrix.Collides(3, 9));
    EXPECT_FALSE(matrix.Collides(9, 3));
    // A row holds one bit per layer, set where the two collide, so clearing layer 9 leaves
    // 0xFFFFFDFF.
    EXPECT_EQ(matrix.Row(3), 0xFFFFFFFFu & ~(1u << 9));
    matrix.Set(9, 3, true);
    EXPECT_TRUE(matrix.Collides(3, 9));
    matrix.Set(-1, 40, false);  // ignored
    // Set(9, 3, true) undid the first change from the other side, so equality with a fresh matrix
    // shows that the out-of-range call altered nothing.
    EXPECT_EQ(matrix, CollisionMatrix());
    EXPECT_FALSE(matrix.Collides(-1, 0));
}

struct LoadCase {
    const char* json;
    int a;
    int b;
    bool collides;
};

class CollisionMatrixLoading : public ::testing::TestWithParam<LoadCase> {
protected:
    // Load looks rows and entries up by layer name, so the names used in the cases have to exist
    // before it runs. They are held globally, hence the Reset in TearDown.
    void SetUp() override {
        Engine::LayerMask::SetName(8, "Item");
        Engine::LayerMask::SetName(9, "Wall");
        Engine::LayerMask::SetName(10, "Ceiling");
    }
    void TearDown() override { Engine::LayerMask::Reset(); }
};

TEST_P(CollisionMatrixLoading, ARowListsWhatALayerCollidesWith) {
    TestSupport::LogCapture log;
    CollisionMatrix matrix;
    matrix.Load(nlohmann::ordered_json::parse(GetParam().json));
    EXPECT_EQ(matrix.Collides(GetParam().a, GetParam().b), GetParam().collides) << GetParam().json;
    EXPECT_EQ(matrix.Collides(GetParam().b, GetParam().a), GetParam().collides);
}

// In the fourth case Wall's row admits Item but Item's row lists only Ceiling, so 8 and 9 do not
// collide. A row for an unknown layer is passed over, and JSON that is not an object leaves 8 and
// 9 colliding as by default.
INSTANTIATE_TEST_SUITE_P(
    Physics, CollisionMatrixLoading,
    ::testing::Values(LoadCase{R"({"Item": ["Item", "Wall"]})", 8, 9, true},
                      LoadCase{R"({"Item": ["Item", "Wall"]})", 8, 10, false},
                      LoadCase{R"({"Item": ["Item", "Wall"]})", 9, 10, true},  // rows not listed collide with all
                      LoadCase{R"({"Wall": ["Item"], "Item": ["Ceiling"]})", 8, 9, false},  // either side may refuse
                      LoadCase{R"({"Ceiling": ["8", 9]})", 10, 8, true},                    // numbers, as text or not
                      LoadCase{R"({"Ceiling": ["8", 9]})", 10, 10, false},
                      LoadCase{R"({"10": ["Item"]})", 10, 9, false}, LoadCase{R"({"Nowhere": ["Item"]})", 8, 10, true},
                      LoadCase{R"([1, 2])", 8, 9, true}));

TEST(CollisionMatrix, LoadingReplacesTheWholeMatrix) {
    TestSupport::LogCapture log;
    CollisionMatrix matrix;
    matrix.Set(1, 2, false);
    matrix.Load(nlohmann::ordered_json::object());
    EXPECT_TRUE(matrix.Collides(1, 2));
    // Default is layer 0 and its row lists only itself, so 0 and 5 no longer collide. The unknown
    // name costs a warning but does not discard the rest of the row.
    matrix.Load(nlohmann::ordered_json::parse(R"({"Default": ["Default", "Nothing"]})"));
    EXPECT_TRUE(matrix.Collides(0, 0));
    EXPECT_FALSE(matrix.Collides(0, 5));
    EXPECT_TRUE(log.Contains("unknown layer \"Nothing\"", Engine::LogLevel::WARNING));
}

}  // namespace
