// Bars: a sliced bar that grows from its fixed edge, the glow on a filling bar's edge, fills driven by an
// animated number (from an animator's clip too), and the nine-sliced mesh's grid, texture coordinates and
// triangles.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/ui/WidgetTestFixture.h"
#include "ui/widgets/AnimatedProgressBar.h"
#include "ui/widgets/AnimatedSlicedFilledImage.h"
#include "ui/widgets/NineSlicedMesh.h"
#include "ui/widgets/ProgressBarHighlight.h"
#include "ui/widgets/SlicedProgressBar.h"

namespace WidgetTests {
namespace {

using Corvane::SlicedProgressBar;
using Direction = SlicedProgressBar::FillDirection;

// Feeds fill values to the bar widgets and reads back the size, fill amount, position or mesh that
// results. The bar tests put a component on an image under the shared canvas, while the mesh tests
// use a plain node with a mesh filter. A sliced bar resizes within SetFillAmount itself, but the
// glow and the animated fills only follow on the next frame. The nine-sliced mesh is first built
// by a frame, and after that UpdateMesh applies changed fields.
class BarTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Engine::Node* canvas = nullptr;
};

// ---- sliced bars ----------------------------------------------------------------------------------------

TEST_F(BarTest, ASlicedBarKeepsItsMinimumLengthAndGrowsFromItsFixedEdge) {
    // Bottom-left lies on both the left and the bottom edge, so it serves the two directions that
    // grow away from those edges; top-right does the same for the other two.
    const struct {
        Direction direction;
        int fixedCorner;  // the world corner that must not move: 0 bottom-left, 2 top-right
        bool horizontal;
    } cases[] = {
        {Direction::LEFT_TO_RIGHT, 0, true},
        {Direction::RIGHT_TO_LEFT, 2, true},
        {Direction::TOP_TO_BOTTOM, 2, false},
        {Direction::BOTTOM_TO_TOP, 0, false},
    };
    for (const auto& c : cases) {
        // Each case gets a new bar, because a bar takes its full size only once.
        Engine::Image* image = MakeBox("Bar", canvas, {30, -50}, {200, 200});
        image->SetType(Engine::Image::Type::SLICED);
        // The scale catches a position correction made in unscaled units. At a fill of 0.5 the bar
        // loses 100 units of length, which is 200 in its parent; with a centred pivot the centre
        // must then shift by 100, not 50.
        image->node().transform().SetLocalScale({2, 2, 1});
        auto* bar = image->node().AddComponent<SlicedProgressBar>();
        bar->SetFillDirection(c.direction);
        bar->SetMinimumSize(20);
        // Read before the first fill, while the bar still has its full size.
        const Engine::Vector3 fixed = image->rectTransform()->GetWorldCorners()[c.fixedCorner];
        // The length is 200 times the clamped fill, but at least 20: a fill of 0.05 would give 10
        // and is raised to 20, 0.1 gives exactly 20, 1.5 counts as 1 and -1 as 0.
        const struct {
            float fill;
            float length;
        } fills[] = {{0, 20}, {0.05f, 20}, {0.1f, 20}, {0.5f, 100}, {1, 200}, {1.5f, 200}, {-1, 20}};
        for (const auto& f : fills) {
            bar->SetFillAmount(f.fill);
            const Engine::Vector2 size = image->rectTransform()->sizeDelta();
            EXPECT_FLOAT_EQ(c.horizontal ? size.x : size.y, f.length) << static_cast<int>(c.direction) << " " << f.fill;
            // The size across the fill direction must not change.
            EXPECT_FLOAT_EQ(c.horizontal ? size.y : size.x, 200);
            const Engine::Vector3 now = image->rectTransform()->GetWorldCorners()[c.fixedCorner];
            EXPECT_NEAR(now.x, fixed.x, 1e-3) << static_cast<int>(c.direction) << " " << f.fill;
            EXPECT_NEAR(now.y, fixed.y, 1e-3) << static_cast<int>(c.direction) << " " << f.fill;
        }
        EXPECT_FLOAT_EQ(bar->fillAmount(), 0);  // clamped
        Engine::DestroyImmediate(&image->node());
    }
}

TEST_F(BarTest, ASlicedBarTakesItsFullSizeOnceAndItsInitialFillAtTheStart) {
    Engine::Image* image = MakeBox("Bar", canvas, {0, 0}, {300, 40});
    image->SetType(Engine::Image::Type::SLICED);
    auto* bar = image->node().AddComponent<SlicedProgressBar>();
    // Only stored here; the first frame applies it, giving 300 * 0.5 = 150.
    bar->SetInitialFill(0.5f);
    Step();
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 150);
    // The full size must not be read again from the shrunken rectangle, or a fill of 1 would give
    // 150 instead of 300.
    EXPECT_FLOAT_EQ(bar->originalSize().x, 300);
    bar->SetFillAmount(1);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 300);

    bar->SetColor({1, 0, 0, 1});
    // An alpha above 1 ends up as full opacity, as the next check shows.
    bar->SetAlpha(2);
    EXPECT_TRUE(bar->color() == (Engine::Color{1, 0, 0, 1}));
    bar->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
}

TEST_F(BarTest, ASlicedBarOnAnotherKindOfImageSaysSoAndStillWorks) {
    // Capturing starts before the component exists, so an error from any point of its set-up is
    // seen.
    TestSupport::LogCapture log;
    Engine::Image* image = MakeBox("Bar", canvas, {0, 0}, {300, 40});
    auto* bar = image->node().AddComponent<SlicedProgressBar>();
    bar->SetFillAmount(0.5f);  // the first set initialises
    EXPECT_TRUE(log.Contains("This component only works on sliced images", Engine::LogLevel::ERROR));
    // The error doesn't stop the bar from resizing: 300 * 0.5 = 150.
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 150);
}

// ---- the glow on a bar's edge ---------------------------------------------------------------------------

TEST_F(BarTest, TheGlowRidesTheFillEdgeWithHeightAndOpacityFromItsCurves) {
    Engine::Image* image = MakeBox("Bar", canvas, {0, 0}, {400, 40});
    image->SetType(Engine::Image::Type::FILLED);
    image->SetFillMethod(Engine::Image::FillMethod::HORIZONTAL);
    // The glow is a child of the bar, so its x is measured within the bar. Its y of 7 must
    // survive, as only x follows the fill.
    Engine::Image* glow = MakeBox("Glow", &image->node(), {0, 7}, {30, 60});
    auto* highlight = image->node().AddComponent<Corvane::ProgressBarHighlight>();
    highlight->SetHighlight(glow);
    highlight->scaleOverProgress() = Engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
    highlight->alphaOverProgress() = Engine::AnimationCurve::Constant(0, 1, 0.3f);
    // Placed before the first frame so that it would catch a complaint about this bar, which is of
    // the supported kind.
    TestSupport::LogCapture log;
    Step();
    EXPECT_FALSE(log.Contains("[ProgressBarHighlight]"));
    const float fills[] = {0, 0.25f, 1};
    for (float f : fills) {
        image->SetFillAmount(f);
        Step();
        // The edge lies 400 * f from the left end, and x counts from the middle of the bar: fills
        // of 0, 0.25 and 1 give -200, -100 and 200.
        EXPECT_FLOAT_EQ(glow->rectTransform()->anchoredPosition().x, 400 * (f - 0.5f)) << f;
        EXPECT_FLOAT_EQ(glow->rectTransform()->anchoredPosition().y, 7);
        // The linear curve runs from 0.5 to 1, so the heights are 0.5, 0.625 and 1 times the
        // glow's own; the width stays as it is.
        EXPECT_NEAR(glow->node().transform().localScale().y, 0.5f + 0.5f * f, 1e-5) << f;
        EXPECT_FLOAT_EQ(glow->node().transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(glow->color().a, 0.3f);
    }
}

TEST_F(BarTest, TheGlowWarnsAboutBarsItCannotFollow) {
    TestSupport::LogCapture log;
    // Its type is never set to FILLED, which leads to the first warning. The tall bar below has
    // the right type but the wrong fill method, which leads to the second.
    Engine::Image* plain = MakeBox("PlainBar", canvas, {0, 0}, {400, 40});
    plain->node().AddComponent<Corvane::ProgressBarHighlight>();
    Engine::Image* vertical = MakeBox("TallBar", canvas, {0, 100}, {40, 400});
    vertical->SetType(Engine::Image::Type::FILLED);
    vertical->SetFillMethod(Engine::Image::FillMethod::VERTICAL);
    vertical->node().AddComponent<Corvane::ProgressBarHighlight>();
    Step();
    EXPECT_TRUE(log.Contains("[ProgressBarHighlight] 'PlainBar' is not a filled image, can't be used as a progress bar",
                             Engine::LogLevel::WARNING));
    EXPECT_TRUE(log.Contains("[ProgressBarHighlight] Only horizontal fill supported", Engine::LogLevel::WARNING));
}

// ---- fills driven by an animated number -----------------------------------------------------------------

TEST_F(BarTest, AnimatedFillsMapProgressBetweenTheirEndsClampedToAWholeBar) {
    Engine::Image* filled = MakeBox("Fill", canvas, {0, 0}, {400, 40});
    filled->SetType(Engine::Image::Type::FILLED);
    auto* bar = filled->node().AddComponent<Corvane::AnimatedProgressBar>();
    Engine::Image* sliced = MakeBox("SlicedFill", canvas, {0, 100}, {400, 40});
    sliced->SetType(Engine::Image::Type::SLICED_FILLED);
    auto* slicedBar = sliced->node().AddComponent<Corvane::AnimatedSlicedFilledImage>();
    // The fill is minFill + (maxFill - minFill) * progress. Progress is clamped first: 2 between
    // 0.2 and 0.6 gives 0.6, where clamping only the result would give 1. The result is clamped
    // too: 0.5 + 1 * 0.75 = 1.25 becomes 1. Ends in falling order are allowed: from 1 to 0, a
    // progress of 0.25 gives 0.75.
    const struct {
        float minFill, maxFill, progress, fill;
    } cases[] = {
        {0, 1, 0.5f, 0.5f},     {0.2f, 0.6f, 0.5f, 0.4f}, {0.2f, 0.6f, 2, 0.6f}, {0.2f, 0.6f, -1, 0.2f},
        {0.5f, 1.5f, 0.75f, 1}, {0.3f, 0.3f, 0.9f, 0.3f}, {1, 0, 0.25f, 0.75f},
    };
    for (const auto& c : cases) {
        bar->minFill = slicedBar->minFill = c.minFill;
        bar->maxFill = slicedBar->maxFill = c.maxFill;
        bar->progress = slicedBar->progress = c.progress;
        // These are plain fields, so nothing reaches the images until a frame runs.
        Step();
        EXPECT_FLOAT_EQ(filled->fillAmount(), c.fill) << c.minFill << " " << c.maxFill << " " << c.progress;
        EXPECT_FLOAT_EQ(sliced->fillAmount(), c.fill) << c.minFill << " " << c.maxFill << " " << c.progress;
    }
    // Disabled, the fill stays as it was.
    bar->SetEnabled(false);
    // The ends are still 1 and 0 from the last case, so a progress of 0 would raise the fill to 1
    // if the component still ran.
    bar->progress = 0;
    Step();
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.75f);
}

TEST_F(BarTest, AnAnimatorClipDrivesTheProgressOfAFill) {
    // The curve's path and property are matched by name: "Bar" is the child of the node that holds
    // the animator, and "progress" is the field of the fill component. Renaming either one breaks
    // the link. Progress equals the time in seconds here.
    auto controller = Engine::RuntimeAnimatorController::FromJson(nlohmann::ordered_json::parse(R"({
        "states": [{"name": "Fill", "length": 1, "curves": [{"path": "Bar", "property": "progress",
                                                            "keys": [[0, 0], [1, 1]]}]}]
    })"),
                                                                  "TrophyFill");
    Engine::RectTransform* view = MakeRect("TrophyRoad", canvas, {0, 0}, {400, 100});
    Engine::Image* image = MakeBox("Bar", &view->node(), {0, 0}, {400, 40});
    image->SetType(Engine::Image::Type::SLICED_FILLED);
    auto* fill = image->node().AddComponent<Corvane::AnimatedSlicedFilledImage>();
    fill->minFill = 0.2f;  // old and new progress over the tier's requirement
    fill->maxFill = 0.6f;
    view->node().AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
    Frames(0.5);
    // Half a second in, progress is about 0.5 and the fill 0.2 + 0.4 * 0.5 = 0.4. The tolerance
    // leaves room for about one frame of clip time.
    EXPECT_NEAR(fill->progress, 0.5f, 0.02f);
    EXPECT_NEAR(image->fillAmount(), 0.4f, 0.01f);
    // Now well past the clip's one second: the last key holds, and the fill rests at maxFill.
    Frames(1.0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);
}

// ---- the nine-sliced mesh -------------------------------------------------------------------------------

TEST_F(BarTest, TheNineSlicedMeshHasSixteenVerticesOnItsGridAndFiftyFourIndices) {
    Engine::Node* panel = Engine::Node::Create("Panel");
    auto* filter = panel->AddComponent<Engine::MeshFilter>();
    auto* nine = panel->AddComponent<Corvane::NineSlicedMesh>();
    nine->width = 2;
    nine->height = 1;
    Step();
    ASSERT_NE(nine->mesh(), nullptr);
    // The filter shares the widget's own mesh rather than holding a copy.
    EXPECT_EQ(filter->sharedMesh(), nine->mesh());
    const Engine::Mesh& mesh = *nine->mesh();
    EXPECT_EQ(mesh.name(), "NineSlicedMesh");
    ASSERT_EQ(mesh.vertexCount(), 16);
    // Three by three cells, each of two triangles with three indices, make 9 * 2 * 3 = 54.
    ASSERT_EQ(mesh.triangles().size(), 54u);
    EXPECT_EQ(mesh.triangles(),
              std::vector<int>(Corvane::NineSlicedMesh::TRIANGLES.begin(), Corvane::NineSlicedMesh::TRIANGLES.end()));
    EXPECT_EQ(mesh.normals().size(), 16u);

    // Grid lines at -1, -0.8, 0.8, 1 across and -0.5, -0.3, 0.3, 0.5 along; the default plane is x-z.
    const float X[] = {-1, -0.8f, 0.8f, 1};
    const float Y[] = {-0.5f, -0.3f, 0.3f, 0.5f};
    // Row i describes vertex i, and the triangle list depends on this order. Vertices 0 to 11 walk
    // the outline: up the left side, along the top, down the right side and back along the bottom.
    // 12 to 15 are the inner corners. Vertex 4, for example, is {1, 3}: x -0.8, z 0.5, texture
    // (0.2, 1). The border is a tenth of the width but a fifth of the texture, so the two have to
    // be checked apart.
    const struct {
        int x, y;
        float u, v;
    } table[16] = {{0, 0, 0, 0},       {0, 1, 0, 0.2f},    {0, 2, 0, 0.8f},    {0, 3, 0, 1},
                   {1, 3, 0.2f, 1},    {2, 3, 0.8f, 1},    {3, 3, 1, 1},       {3, 2, 1, 0.8f},
                   {3, 1, 1, 0.2f},    {3, 0, 1, 0},       {2, 0, 0.8f, 0},    {1, 0, 0.2f, 0},
                   {1, 1, 0.2f, 0.2f}, {1, 2, 0.2f, 0.8f}, {2, 2, 0.8f, 0.8f}, {2, 1, 0.8f, 0.2f}};
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(mesh.vertices()[i].x, X[table[i].x], 1e-6) << i;
        EXPECT_FLOAT_EQ(mesh.vertices()[i].y, 0) << i;
        EXPECT_NEAR(mesh.vertices()[i].z, Y[table[i].y], 1e-6) << i;
        EXPECT_NEAR(mesh.uv()[i].x, table[i].u, 1e-6) << i;
        EXPECT_NEAR(mesh.uv()[i].y, table[i].v, 1e-6) << i;
    }
    EXPECT_NEAR(mesh.bounds().size().x, 2, 1e-6);
    EXPECT_NEAR(mesh.bounds().size().z, 1, 1e-6);
}

TEST_F(BarTest, TheNineSlicedMeshRebuildsItsGeometryAndKeepsItsTriangles) {
    Engine::Node* panel = Engine::Node::Create("Panel");
    panel->AddComponent<Engine::MeshFilter>();
    auto* nine = panel->AddComponent<Corvane::NineSlicedMesh>();
    nine->UpdateMesh();  // before the start: nothing to rebuild
    EXPECT_EQ(nine->mesh(), nullptr);
    Step();
    // Changing the fields alone does nothing to the mesh; the UpdateMesh call below applies them
    // together.
    nine->plane = Corvane::NineSlicedMesh::Plane::XY;
    nine->width = 4;
    nine->scaleX = 2;  // the borders are 0.4 wide
    nine->UpdateMesh();
    const Engine::Mesh& mesh = *nine->mesh();
    // Vertex 12 is the inner corner nearest the low ends of both axes: -4 / 2 + 0.2 * 2 = -1.6.
    // Only scaleX was changed, so y keeps its unscaled border: -0.5 + 0.2 = -0.3.
    EXPECT_NEAR(mesh.vertices()[12].x, -1.6f, 1e-6);
    EXPECT_NEAR(mesh.vertices()[12].y, -0.3f, 1e-6);
    EXPECT_FLOAT_EQ(mesh.vertices()[12].z, 0);
    EXPECT_NEAR(mesh.uv()[12].x, 0.2f, 1e-6);  // texture fractions stay unscaled
    EXPECT_EQ(mesh.triangles().size(), 54u);
    // The bounds must be worked out again with the vertices; those of the first build were flat in
    // y and only 1 deep in z.
    EXPECT_NEAR(mesh.bounds().size().x, 4, 1e-6);
    EXPECT_NEAR(mesh.bounds().size().y, 1, 1e-6);
}

}  // namespace
}  // namespace WidgetTests
