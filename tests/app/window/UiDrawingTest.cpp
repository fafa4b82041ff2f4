// The UI model as the window draws it: canvases in their order, flat and sliced images, fills, fades,
// masks, pictures from PNG files and text, each checked at known pixels of the picture read back.
#include <filesystem>

#include "engine/core/Node.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/app/window/WindowTestFixture.h"
#include "tests/support/TempFolder.h"

namespace WindowTests {
namespace {

using Engine::Vector2;

const Rgb BLACK{0, 0, 0};
const Rgb BACKGROUND{27, 42, 74};  // #1B2A4A

class UiDrawingTest : public WindowTest {
protected:
    static Engine::Node* MakeCanvas(const std::string& name, int order) {
        Engine::Node* node = Engine::Node::Create(name);
        Engine::RectTransform::Of(*node);
        node->AddComponent<Engine::Canvas>()->SetSortingOrder(order);
        return node;
    }
    // A rectangle centred at `centre` (screen pixels) on a canvas of the 360 x 640 display.
    static Engine::RectTransform* MakeRect(const std::string& name, Engine::Node* parent, Vector2 centre,
                                           Vector2 size) {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = Engine::RectTransform::Of(*node);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({centre.x - WIDTH / 2.0f, centre.y - HEIGHT / 2.0f});
        return rect;
    }
    static Engine::Image* MakeBox(const std::string& name, Engine::Node* parent, Vector2 centre, Vector2 size,
                                  Engine::Color color) {
        auto* image = MakeRect(name, parent, centre, size)->node().AddComponent<Engine::Image>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(UiDrawingTest, ImagesDrawFlatSlicedFilledFadedAndMaskedInCanvasOrder) {
    Engine::Node* canvas = MakeCanvas("Front", 0);
    // A canvas made later with a lower order draws first: the background lies under everything.
    Engine::Node* back = MakeCanvas("Back", -1);
    MakeRect("Fill", back, {180, 320}, {WIDTH, HEIGHT})
        ->node()
        .AddComponent<Engine::Image>()
        ->SetColor(Engine::Color(27 / 255.0f, 42 / 255.0f, 74 / 255.0f, 1));

    MakeBox("Red", canvas, {60, 540}, {80, 80}, Engine::Color(1, 0, 0, 1));

    auto* faded = MakeBox("Faded", canvas, {180, 540}, {80, 80}, Engine::Color(1, 1, 1, 1));
    faded->node().AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);

    auto* bar = MakeBox("Bar", canvas, {300, 540}, {80, 80}, Engine::Color(0, 1, 0, 1));
    bar->SetType(Engine::Image::Type::FILLED);
    bar->SetFillMethod(Engine::Image::FillMethod::HORIZONTAL);
    bar->SetFillAmount(0.5f);

    auto* dial = MakeBox("Dial", canvas, {60, 420}, {80, 80}, Engine::Color(0, 0, 1, 1));
    dial->SetType(Engine::Image::Type::FILLED);
    dial->SetFillMethod(Engine::Image::FillMethod::RADIAL_360);
    dial->SetFillOrigin(0);  // from the bottom, clockwise: a quarter covers the lower-left quadrant
    dial->SetFillAmount(0.25f);

    auto* frame = MakeBox("Frame", canvas, {180, 420}, {80, 80}, Engine::Color(1, 1, 0, 1));
    frame->SetSprite(Engine::Sprite::Create("Frame", 32, 32, Engine::Vector4{8, 8, 8, 8}));
    frame->SetType(Engine::Image::Type::SLICED);
    frame->SetFillCenter(false);

    Engine::RectTransform* mask = MakeRect("Mask", canvas, {300, 420}, {80, 40});
    mask->node().AddComponent<Engine::RectMask2D>();
    auto* masked = MakeBox("Masked", &mask->node(), {300, 420}, {80, 120}, Engine::Color(1, 0, 1, 1));
    masked->rectTransform()->SetAnchoredPosition({0, 0});  // centred on the mask

    Step(2);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "ui-images");
    EXPECT_TRUE(PixelIs(shot, 10, 10, BACKGROUND));
    EXPECT_TRUE(PixelIs(shot, 60, 540, {255, 0, 0}));
    // White at half alpha over the background.
    EXPECT_TRUE(PixelIs(shot, 180, 540, {141, 148, 164}, 3));
    EXPECT_TRUE(PixelIs(shot, 270, 540, {0, 255, 0}));
    EXPECT_TRUE(PixelIs(shot, 330, 540, BACKGROUND));
    EXPECT_TRUE(PixelIs(shot, 45, 405, {0, 0, 255}));
    EXPECT_TRUE(PixelIs(shot, 75, 405, BACKGROUND));
    EXPECT_TRUE(PixelIs(shot, 45, 435, BACKGROUND));
    EXPECT_TRUE(PixelIs(shot, 75, 435, BACKGROUND));
    EXPECT_TRUE(PixelIs(shot, 216, 420, {255, 255, 0}));  // the sliced frame's right border
    EXPECT_TRUE(PixelIs(shot, 180, 420, BACKGROUND));     // its centre left open
    EXPECT_TRUE(PixelIs(shot, 300, 420, {255, 0, 255}));
    EXPECT_TRUE(PixelIs(shot, 300, 470, BACKGROUND));  // the child is cut off at the mask's edge
}

TEST_F(UiDrawingTest, TextDrawsItsGlyphsInTheLabelAndRichTextColours) {
    Engine::Node* canvas = MakeCanvas("Canvas", 0);
    auto* text = MakeRect("Label", canvas, {180, 320}, {320, 60})->node().AddComponent<Engine::Text>();
    text->SetFontSize(36);
    text->SetAlignment(Engine::TextAnchor::MIDDLE_CENTER);
    text->SetColor(Engine::Color(1, 1, 1, 1));
    text->SetText("Hello <color=#00FF00>there</color>");
    auto* hidden = MakeRect("Hidden", canvas, {180, 100}, {320, 60})->node().AddComponent<Engine::Text>();
    hidden->SetText("Not shown");
    hidden->SetColor(Engine::Color(1, 1, 1, 0));
    Step(2);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "ui-text");

    int white = 0, green = 0, outside = 0, faded = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const std::uint8_t* p = shot.At(x, y);
            const int screenY = shot.height - 1 - y;
            const bool lit = p[0] > 40 || p[1] > 40 || p[2] > 40;
            const bool inLabel = x >= 20 && x < 340 && screenY >= 290 && screenY < 350;
            if (lit && !inLabel) ++outside;
            if (lit && screenY < 200) ++faded;
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            if (p[1] > 200 && p[0] < 60 && p[2] < 60) ++green;
        }
    // "Hello" in white and "there" in green, each a few hundred solid pixels at 36 pixels; nothing beyond.
    EXPECT_GT(white, 150);
    EXPECT_GT(green, 150);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(faded, 0);
}

TEST_F(UiDrawingTest, PicturesDrawFromTheirPngFilesTopRowUp) {
    // An 8 x 8 picture of four quarters: red and green on top, blue and white below.
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder.path() + "/Pictures");
    Engine::RgbaImage checker;
    checker.width = checker.height = 8;
    const std::uint8_t quarters[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const auto& q = quarters[(y / 4) * 2 + x / 4];
            checker.pixels.insert(checker.pixels.end(), q, q + 4);
        }
    ASSERT_TRUE(Engine::PngFile::Write(folder.path() + "/Pictures/Checker.png", checker));
    Engine::ResourceFiles::SetFolder(folder.path());  // the runtime puts the shipped folder back

    Engine::Node* canvas = MakeCanvas("Canvas", 0);
    auto* raw = MakeRect("Raw", canvas, {100, 320}, {80, 80})->node().AddComponent<Engine::RawImage>();
    raw->SetTexture("Pictures/Checker");
    auto* image = MakeBox("Image", canvas, {260, 320}, {80, 80}, Engine::Color(1, 1, 1, 1));
    image->SetSprite("Pictures/Checker");
    Step(2);
    const Engine::RgbaImage shot = Capture();
    Keep(shot, "ui-pictures");
    for (float x : {100.0f, 260.0f}) {
        EXPECT_TRUE(PixelIs(shot, x - 30, 350, {255, 0, 0}, 12));
        EXPECT_TRUE(PixelIs(shot, x + 30, 350, {0, 255, 0}, 12));
        EXPECT_TRUE(PixelIs(shot, x - 30, 290, {0, 0, 255}, 12));
        EXPECT_TRUE(PixelIs(shot, x + 30, 290, {255, 255, 255}, 12));
    }
}

}  // namespace
}  // namespace WindowTests
