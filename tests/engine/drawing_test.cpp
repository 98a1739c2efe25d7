/*
 * Builds small scenes, draws them in an offscreen window and checks single pixels, boxes of one
 * colour or whole frames read back from it. The fixture's Draw keeps the frame in `shot`, and
 * ColorAt and Find look at that copy, so a change to the scene shows in them only after another
 * Draw. The tests of partial redrawing use a window of their own, whose partial frame is compared
 * with a whole drawing of the same scene. The suite runs once per painter, so the expectations
 * have to hold for both.
 */
#include <chrono>
#include <future>

#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"
#include "support/whole_picture.h"

namespace {

// The camera puts the world's origin at the screen's bottom-left corner.
// Both painters: the graphics driver's, and the game's own.
class DrawingTest : public EngineTest, public testing::WithParamInterface<Painting> {
 protected:
  DrawingTest() { camera = Build("{position: [640, 360], Camera: {}}"); }

  void Draw() {
    window.Draw();
    shot = window.ReadPixels();
  }
  // Rows count from the bottom, like the world's y, so a place in the scene can be asked for
  // directly. Alpha is left out, and an x beyond the width reads from a later row instead of
  // failing.
  std::string ColorAt(int x, int y) const {
    const Pixel pixel = shot.Pixels().at(y * shot.Width() + x);
    return fmt::format("{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
  }

  // The box round all pixels of a colour, and how many there are.
  struct Patch {
    // Starts inside out, so that the first pixel found sets both corners. It stays so when none is
    // found, which a count of 0 tells.
    Rect box{SCREEN_SIZE, {0, 0}};
    int count = 0;
  };
  Patch Find(Pixel color) const {
    Patch patch;
    for (int i = 0; i < std::ssize(shot.Pixels()); ++i) {
      if (shot.Pixels()[i] != color) continue;
      const Vec2 at(i % shot.Width(), i / shot.Width());
      // The upper corner is exclusive: a lone pixel at (5, 7) gives the box from (5, 7) to (6, 8).
      patch = {{glm::min(patch.box.min, at), glm::max(patch.box.max, at + 1.0f)}, patch.count + 1};
    }
    return patch;
  }

  // A square of 100 units.
  static Ref<Node> Square(Vec2 at, const std::string& fields) {
    return Build(
        fmt::format("{{position: [{}, {}], SpriteRenderer: {{sprite: Images/Common/white, {}}}}}", at.x, at.y, fields));
  }

  // Draws where the frame changed, checks that it shows the same as drawn whole, and tells the overdraw.
  static double DrawnBothWays(Window& kept) {
    kept.Draw();
    const Texture changes = kept.ReadPixels();
    // Read before DrawWhole, as it tells of the latest drawing only.
    const double overdraw = kept.Overdraw();
    kept.DrawWhole();
    EXPECT_TRUE(changes.Pixels() == kept.ReadPixels().Pixels());
    return overdraw;
  }

  static constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, DARK{0, 0, 0, 255};

  Window window{{.offscreen = true, .painting = GetParam(), .countsFilledPixels = true}};
  Texture shot{1, 1};
  Ref<Node> camera;
};

TEST_P(DrawingTest, SortsByOrderThenByTheTreeWithCanvasesAmongTheSprites) {
  Square({100, 100}, "color: '#ff0000', order: 1");
  Square({150, 100}, "color: '#00ff00'");
  Square({200, 100}, "color: '#0000ff'");
  Build(R"(
Canvas: {order: 5}
children:
  - {position: [400, 100], Image: {color: '#ff0000', order: 99}}
  - {position: [450, 100], Image: {color: '#00ff00'}})");
  Square({330, 100}, "order: 6");
  Square({520, 100}, "order: 4");
  Square({700, 100}, "alpha: 0.2");
  Draw();

  // The squares at 100 and 150 overlap here, and order 1 beats the later place in the tree. At 175
  // both orders are equal, so the later square wins.
  EXPECT_EQ(ColorAt(125, 100), "ff0000");
  EXPECT_EQ(ColorAt(175, 100), "0000ff");
  EXPECT_EQ(ColorAt(365, 100), "ffffff");
  // Within a canvas the tree alone decides: the first image's order of 99 does not lift it above
  // its later sibling. Against sprites the canvas's own order of 5 counts, so the square of order
  // 6 covers it at 365 and that of order 4 lies under it at 485.
  EXPECT_EQ(ColorAt(425, 100), "00ff00");
  EXPECT_EQ(ColorAt(485, 100), "00ff00");
  // White at alpha 0.2 over black gives 0.2 * 255 = 51, which is 33 in hex.
  EXPECT_EQ(ColorAt(700, 100), "333333");
}

TEST_P(DrawingTest, BatchesAcrossTexturesWithoutChangingWhatIsInFront) {
  const auto plain = [](float x, int order) {
    Build(fmt::format("{{position: [{}, 100], Canvas: {{order: {}}}, Image: {{color: '#ff0000'}}}}", x, order));
  };
  // Squares and images without a sprite alternate in order, but the two rows never touch, so each
  // kind can be gathered into one draw call.
  for (int i = 0; i < 4; ++i) {
    Square({100 + 110 * i, 400}, fmt::format("order: {}", i));
    plain(static_cast<float>(100 + 110 * i), i);
  }
  // Spans x from -250 to -150, off the screen, so it must not cost a draw call.
  Square({-200, 100}, "order: 8");
  Draw();
  EXPECT_EQ(window.DrawCalls(), 2);

  // This one lies on the first image. Joining it to the earlier squares' batch would put it behind
  // the red.
  Square({100, 100}, "order: 9, color: '#0000ff'");
  Draw();
  EXPECT_EQ(ColorAt(100, 100), "0000ff");
}

TEST_P(DrawingTest, SkipsWhatAnOpaqueScreenfulHidesButNotWhatShowsThrough) {
  Square({100, 100}, "color: '#ff0000'");
  const Ref<Image> blind = Build("{position: [640, 360], Image: {size: [1280, 720], color: '#0000ff'}}")->Get<Image>();
  Draw();
  EXPECT_EQ(window.DrawCalls(), 1);
  EXPECT_EQ(Find(BLUE).count, 1280 * 720);

  blind->color.a = 0.2f;
  Draw();
  // Red shows through at 0.8 * 255 = 204, or cc, and blue adds 0.2 * 255 = 51, or 33.
  EXPECT_EQ(ColorAt(100, 100), "cc0033");
  EXPECT_EQ(ColorAt(900, 100), "000033");
}

TEST_P(DrawingTest, AbuttingTilesLeaveNoSeam) {
  const Ref<Node> strip = Node::Create("Strip");
  for (const float x : {0.0f, 1280.004f}) {  // as far apart as tweens' rounding may leave them
    Square({x, 360}, "")->SetParent(strip);
  }
  for (const Ref<Node>& tile : strip->Children()) tile->SetScale({12.8f, 7.2f});
  // The tiles are 1280 wide, so at 0.499 the left one ends at 640.499 and the right one begins at
  // 640.503. The centre of pixel 640 falls into that gap and would stay dark if edges were taken
  // as they are. At 0.4965 the same happens, with 640.4965 and 640.5005.
  for (const float x : {0.499f, 0.4965f, 0.5f, 77.25f}) {
    strip->SetX(x);
    Draw();
    EXPECT_EQ(Find(DARK).count, 0) << x;
  }
}

TEST_P(DrawingTest, MasksFollowThePicturesShapeAndKeepToTheirLayers) {
  const Ref<Node> disc = Build("{position: [200, 200], scale: 0.1, SpriteMask: {sprite: Images/Common/circle}}");
  Build("{position: [260, 200], SpriteMask: {sprite: Images/Common/white, layer: 3}}");
  Square({200, 200}, "color: '#ff0000', mask: Inside")->SetScale(3);
  Square({200, 200}, "color: '#0000ff', mask: Outside")->SetScale(3);
  const Ref<Node> both = Build("{position: [200, 200], Image: {size: [300, 20], mask: Inside, maskLayer: 3}}");
  // Adds a second condition on the default layer and keeps the first one on layer 3. The bar thus
  // shows only where the white mask is and the disc is not: at 295, but not at 240, inside the
  // disc, nor at 330, beyond the white mask, which ends at 310.
  both->Get<Image>()->SetMask(MaskMode::Outside);
  Draw();
  EXPECT_EQ(ColorAt(200, 200), "ff0000");
  EXPECT_EQ(ColorAt(135, 135), "0000ff");  // in the disc's quad, but not in the disc
  EXPECT_EQ(ColorAt(240, 200), "ff0000");
  EXPECT_EQ(ColorAt(295, 200), "ffffff");
  EXPECT_EQ(ColorAt(330, 200), "0000ff");

  // A mask shrunk to nothing still counts as a mask: Inside then shows nowhere and Outside
  // everywhere.
  disc->SetScale(0);
  Draw();
  EXPECT_EQ(Find(RED).count, 0);
  EXPECT_EQ(ColorAt(200, 200), "0000ff");
}

TEST_P(DrawingTest, AMaskCutsAFigure) {
  Build("{position: [250, 200], scale: [1, 9], SpriteMask: {sprite: Images/Common/white}}");
  Build("{position: 200, SkeletonAnimation: {data: Skeletons/Character/surri, color: '#000000', mask: Inside}}");
  // The figure is tinted black, which could not be told from the usual dark background.
  camera->Get<Camera>()->background = WHITE;
  Draw();
  // The mask spans x from 200 to 300, so the figure, standing at 200, loses its left side exactly
  // there.
  EXPECT_EQ(Find(DARK).box.min.x, 200);
}

TEST_P(DrawingTest, FillsGrowFromTheirSide) {
  struct Case {
    FillMethod method;
    bool reversed;
    float amount;
    Rect box;
  };
  // Radial fills start at the top and run clockwise, or the other way when reversed. Reversed by
  // 0.375, the fill takes the upper left quarter and half of the lower left one, up to the
  // corner's diagonal, so its box is the whole left half. At 0.875 only a wedge beside the top is
  // missing and the box is full, which leaves the count to tell the difference.
  const Case cases[] = {
      {FillMethod::Horizontal, false, 0.25f, {{100, 100}, {150, 300}}},
      {FillMethod::Horizontal, true, 0.25f, {{250, 100}, {300, 300}}},
      {FillMethod::Vertical, false, 0.75f, {{100, 100}, {300, 250}}},
      {FillMethod::Vertical, true, 0.1f, {{100, 280}, {300, 300}}},
      {FillMethod::Radial360, false, 0.25f, {{200, 200}, {300, 300}}},
      {FillMethod::Radial360, true, 0.375f, {{100, 100}, {200, 300}}},
      {FillMethod::Radial360, false, 0.5f, {{200, 100}, {300, 300}}},
      {FillMethod::Radial360, false, 0.875f, {{100, 100}, {300, 300}}},
  };
  const Ref<Image> image = Build("{position: [200, 200], Image: {size: 200, color: '#ff0000'}}")->Get<Image>();
  for (const Case& fill : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", EnumName(fill.method), fill.reversed, fill.amount));
    image->fillMethod = fill.method;
    image->fillReversed = fill.reversed;
    image->SetFillAmount(fill.amount);
    Draw();
    const Patch patch = Find(RED);
    // The tolerance of 100 pixels is half a row of the image, enough for the slanted edges of
    // radial fills but not for an edge a whole row off.
    EXPECT_NEAR(patch.count, fill.amount * 200 * 200, 100);
    EXPECT_LE(glm::distance(patch.box.min, fill.box.min) + glm::distance(patch.box.max, fill.box.max), 1);
  }
}

TEST_P(DrawingTest, AFillUncoversATrimmedPictureWithoutMovingIt) {
  const Ref<Image> image =
      Build("{position: [200, 200], Image: {sprite: Images/Common/hand, fillMethod: Horizontal}}")->Get<Image>();
  // The picture must have clear margins trimmed off, or the test could not tell a fill measured on
  // the full size from one measured on the trimmed quad.
  ASSERT_NE(image->sprite->Quad(), image->sprite->Bounds());
  Draw();
  const Texture whole = shot;
  image->SetFillAmount(0.3f);
  Draw();

  // The front is measured across the full, untrimmed size. Pixels whose centres lie left of it
  // must match the whole picture, and the rest must be background.
  const float front = 200 + image->Bounds().min.x + 0.3f * image->Size().x;
  int wrong = 0;
  for (std::size_t i = 0; i < whole.Pixels().size(); ++i) {
    const Pixel expected = static_cast<float>(i % 1280) + 0.5f < front ? whole.Pixels()[i] : DARK;
    wrong += std::abs(shot.Pixels()[i].r - expected.r) > 8;
  }
  EXPECT_EQ(wrong, 0);
  // Guards against a pass in which the fill cut nothing off.
  EXPECT_NE(shot.Pixels(), whole.Pixels());
}

TEST_P(DrawingTest, AScrollViewClipsWhatIsBelowIt) {
  Build(R"(
position: [300, 300]
Image: {size: [200, 100], alpha: 0}
ScrollView: {content: List}
children: [{name: List, Image: {size: 500, color: '#ff0000'}}])");
  camera->Translate({50, 0});
  Draw();
  // The view spans x from 200 to 400 in the world, and the camera's shift of 50 brings it to 150
  // to 350 on the screen. It clips even though its own image is invisible.
  EXPECT_EQ(Find(RED).box, (Rect{{150, 250}, {350, 350}}));
}

TEST_P(DrawingTest, ShowsWhatWasWrittenToATextureSinceTheLastDrawing) {
  const auto texture = std::make_shared<Texture>(40, 40);
  Square({100, 100}, "")->Get<SpriteRenderer>()->sprite = Sprite::FromTexture(texture);
  // Drawn once before the writes, so that the painter has already met the texture and has to
  // notice that it changed.
  Draw();
  texture->SetPixels({0, 0, 4, 2}, std::vector(8, RED));
  texture->SetPixels({30, 35, 1, 1}, std::vector{Pixel{255, 255, 255, 51}});
  Draw();
  EXPECT_EQ(Find(RED).box, (Rect{{80, 80}, {84, 82}}));
  // Texel (30, 35) lands here because the texture's lower left corner is at (80, 80). Its alpha of
  // 51 lets the black through.
  EXPECT_EQ(ColorAt(110, 115), "333333");
  // Columns 39 and 40 are asked for, but the last one is 39.
  EXPECT_THROW(texture->SetPixels({39, 0, 2, 1}, std::vector(2, RED)), EngineError);
}

TEST_P(DrawingTest, SetsKoreanTextInLinesAndColoursWithinItsRectangle) {
  const Ref<Text> label =
      Build("{position: [400, 300], Text: {size: [400, 200], fontSize: 60, color: '#0000ff'}}")->Get<Text>();
  label->text = "영웅\n<color=#ff0000>출동</color>";
  Draw();
  const Patch upper = Find(BLUE), lower = Find(RED);
  EXPECT_NEAR(upper.box.Size().x, 105, 15);
  EXPECT_NEAR(lower.box.Center().x, 400, 4);
  EXPECT_GT(upper.box.min.y, lower.box.max.y);

  label->text = "이응";  // a font without Korean would draw the same two boxes
  Draw();
  EXPECT_NE(Find(BLUE).count, upper.count);

  label->text = "열 명의 영웅이 모두 모여서 나쁜 악당들을 물리치고 마을의 친구들을 구하러 힘차게 떠나요";
  Draw();
  const Rect box = Find(BLUE).box;
  // The upper bound is one pixel larger because a box found in pixels ends after its last pixel.
  EXPECT_TRUE((Rect{{200, 200}, {600, 400}}.Contains(box.min) && Rect{{200, 200}, {601, 401}}.Contains(box.max)));
  EXPECT_GT(box.Size().y, 120);
}

TEST_P(DrawingTest, APictureDrawnByItsCellsLooksAsWhenDrawnWhole) {
  struct Case {
    const char* picture;
    Vec2 at;
    float degrees;
    Vec2 scale;
  };
  const Case cases[] = {
      {"Images/Etc/alarm_room", {640, 360}, 0, {1, 1}},
      {"Images/Etc/alarm_room", {640.37f, 359.81f}, 0, {-1, 1.05f}},
      {"Images/Etc/transform_rays", {640, 360}, 0, {1, 1}},
      {"Images/Etc/transform_rays", {700.1f, 300.6f}, 0, {0.75f, 0.8f}},
      {"Images/Etc/transform_rays", {640.5f, 360}, -15, {1, 1}},  // its edges, which show, are off the screen
      {"Images/Game/night_car_parked", {655.5f, 340.25f}, 33, {1.3f, 1.1f}},
      {"Images/Game/night_car_parked", {611.2f, 377.7f}, -71.3f, {0.75f, 0.72f}},
      {"Images/Game/rainbow_arch", {500.25f, 410.5f}, 179, {2.5f, -1.5f}},
  };
  // A coloured backdrop under the picture, so that wrong blending shows in the channels.
  Build(
      "{position: [640, 360], scale: [12.8, 7.2], SpriteRenderer: {sprite: Images/Common/white, order: -1, "
      "color: '#4080c0'}}");
  // Slightly see-through, so that a pixel drawn by two neighbouring cells would be blended twice
  // and differ from the whole picture.
  const Ref<Node> cells = Build("{SpriteRenderer: {color: '#ffffffe0'}}");
  const Ref<Node> whole = Node::Create("Whole");
  const Ref<WholePicture> wholePicture = whole->Add<WholePicture>();
  wholePicture->color = cells->Get<SpriteRenderer>()->color;
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} at {} {} turned {} scaled {} {}", test.picture, test.at.x, test.at.y, test.degrees,
                             test.scale.x, test.scale.y));
    for (const Ref<Node>& node : {cells, whole}) {
      node->SetPosition(test.at);
      node->SetRotation(test.degrees);
      node->SetScale(test.scale);
    }
    cells->Get<SpriteRenderer>()->sprite = wholePicture->sprite = Sprite::Load(test.picture);
    // Both nodes stand in the same place, so only one may be active in each drawing.
    whole->SetActive(false);
    cells->SetActive(true);
    window.DrawWhole();
    const Texture byCells = window.ReadPixels();
    const double cellsFill = window.Overdraw();
    cells->SetActive(false);
    whole->SetActive(true);
    window.DrawWhole();
    const Texture drawnWhole = window.ReadPixels();

    EXPECT_LT(cellsFill, window.Overdraw() - 0.02);  // the clear cells were left out
    int worst = 0;
    for (std::size_t i = 0; i < byCells.Pixels().size(); ++i) {
      const Pixel p = byCells.Pixels()[i], q = drawnWhole.Pixels()[i];
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    EXPECT_LE(worst, 1);
  }
}

// Each way of keeping the frame draws again only what changed, and shows the same as drawing it whole.
TEST_P(DrawingTest, RedrawsOnlyWhatChangedAndShowsTheSameAsAWholeDrawing) {
  for (const Redrawing redrawing : {Redrawing::CHANGES, Redrawing::CHANGES_OWN_FRAME}) {
    SCOPED_TRACE(static_cast<int>(redrawing));
    Window kept{{.offscreen = true, .redrawing = redrawing, .painting = GetParam(), .countsFilledPixels = true}};
    const Ref<Node> mover = Square({100, 100}, "color: '#ff0000', order: 2");
    const Ref<Node> screenful = Square({640, 360}, "color: '#0000ff'");
    screenful->SetScale({12.8f, 7.2f});
    const Ref<Node> masked = Square({900, 500}, "color: '#00ff00', order: 3, mask: Inside");
    const Ref<Node> mask = Build("{position: [900, 500], scale: 0.1, SpriteMask: {sprite: Images/Common/circle}}");
    const auto drawnBothWays = [&] { return DrawnBothWays(kept); };
    EXPECT_GT(drawnBothWays(), 1);
    // Nothing changed since the last frame, so nothing at all may be filled.
    EXPECT_EQ(drawnBothWays(), 0);
    mover->SetX(103.5f);
    EXPECT_LT(drawnBothWays(), 0.05);
    mask->SetX(930);
    EXPECT_LT(drawnBothWays(), 0.1);
    masked->Get<SpriteRenderer>()->order = -1;  // under the screenful now
    EXPECT_LT(drawnBothWays(), 0.1);
    // The opaque screenful covers all of the background, so even a new colour there costs nothing.
    camera->Get<Camera>()->background = WHITE;  // hidden
    EXPECT_EQ(drawnBothWays(), 0);
    // Now what lies beneath shows through everywhere, and the whole screen has to be filled in
    // several layers.
    screenful->Get<SpriteRenderer>()->color.a = 0.5f;
    EXPECT_GT(drawnBothWays(), 2);
    // The next round has a new window but the same scene, so its nodes and the camera's colour
    // must not carry over.
    for (const Ref<Node>& node : {mover, screenful, masked, mask}) node->Destroy();
    camera->Get<Camera>()->background = BLACK;
    Step();
  }
}

TEST_P(DrawingTest, WhatAnOpaquePictureHidesCanMoveWithoutBeingDrawn) {
  for (const Redrawing redrawing : {Redrawing::CHANGES, Redrawing::CHANGES_OWN_FRAME}) {
    SCOPED_TRACE(static_cast<int>(redrawing));
    Window kept{{.offscreen = true, .redrawing = redrawing, .painting = GetParam(), .countsFilledPixels = true}};
    const Ref<Node> hidden = Square({500, 400}, "color: '#ff0000'");
    hidden->SetScale(0.5f);
    const Ref<Node> cover = Square({500, 400}, "color: '#0000ff', order: 1");
    cover->SetScale(3);
    const Ref<Node> over = Square({520, 420}, "color: '#00ff00', order: 2");
    over->SetScale(0.3f);
    over->Get<SpriteRenderer>()->color.a = 0.5f;
    const auto movedAndDrawn = [&](Vec2 to) {
      hidden->SetPosition(to);
      return DrawnBothWays(kept);
    };
    // The first frame is drawn whole, so its amount says nothing and is dropped.
    movedAndDrawn({500, 400});
    // The cover spans (350, 250) to (650, 550), and the hidden square, 50 wide, stays within it.
    // At x 340 it reaches from 315 to 365 and sticks out on the left.
    EXPECT_EQ(movedAndDrawn({460, 370}), 0) << "under the cover";
    EXPECT_GT(movedAndDrawn({340, 400}), 0) << "it shows at the cover's edge";
    EXPECT_GT(movedAndDrawn({200, 400}), 0) << "out in the open";
    cover->SetRotation(10);  // a cover that does not stand upright hides nothing
    // The turned cover is itself a change, so this frame is not judged. Only the next one shows
    // what the hidden square's move costs.
    movedAndDrawn({460, 370});
    EXPECT_GT(movedAndDrawn({480, 390}), 0);
    for (const Ref<Node>& node : {hidden, cover, over}) node->Destroy();
    Step();
  }
}

TEST_P(DrawingTest, ATextWithASmallestSizeIsCutShortToItsRectangle) {
  const auto repeat = [](std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"words", repeat("Go there ", 180'000)},          {"one word", repeat("W", 5000)},
      {"Korean", repeat("가가가 나나 ", 900'000)},      {"Korean without a break", repeat("봄", 60'000)},
      {"lines", "first" + repeat("\n", 2000) + "last"}, {"colours", repeat("<color=#0000ff>Go</color> ", 100'000)},
  };
  const Ref<Text> label =
      Build("{position: [640, 360], Text: {size: [270, 60], fontSize: 38, minFontSize: 26, color: '#0000ff'}}")
          ->Get<Text>();
  // The text's rectangle, 270 by 60 around (640, 360), with one pixel more at the upper end for
  // the exclusive box.
  const Rect room{{505, 330}, {776, 391}};
  for (const auto& [name, text] : cases) {
    label->text = text;
    Draw();
    const Patch drawn = Find(BLUE);
    // Also fails when nothing blue was drawn, since the box then still starts at the screen's far
    // corner.
    EXPECT_TRUE(room.Contains(drawn.box.min) && room.Contains(drawn.box.max)) << name;
    EXPECT_GT(drawn.box.Size().y, 14) << name << ": legible";
  }

  label->text = "Go there";
  Draw();
  const Patch whole = Find(BLUE);
  label->text = "Go there, and then a little further";
  Draw();
  EXPECT_GT(Find(BLUE).box.Size().x, whole.box.Size().x) << "shrunk or cut, but not to nothing";
}

TEST_P(DrawingTest, DecodesTheFileThatItSavesAndRefusesOthers) {
  Square({50, 50}, "color: '#ff0000'");
  Draw();
  const std::filesystem::path file = options.playerDataFolder / "shot.png";
  window.SavePng(file);
  std::string bytes = Files::Read(file).value();
  const TexturePtr decoded = Texture::Decode(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->Pixels() == shot.Pixels());
  const std::size_t pixels = decoded->Pixels().size();
  // The limit is inclusive: exactly as many pixels as the picture has are accepted, one fewer is
  // refused.
  EXPECT_TRUE(Texture::Decode(bytes, pixels));
  EXPECT_FALSE(Texture::Decode(bytes, pixels - 1));

  EXPECT_FALSE(Texture::Decode(bytes.substr(0, 100)));
  EXPECT_FALSE(Texture::Decode("<html>"));
  // Bytes 16 to 19 of a PNG hold its width, highest byte first. Setting byte 17 to 7f turns 1280
  // into 8,324,352.
  EXPECT_FALSE(Texture::Decode(bytes.replace(17, 1, "\x7f")));  // millions of pixels wide

  // Found by fuzzing: the decoder read on past the end of this one, whose data claims 1.8 GB, and froze the game
  // for 15 s and more.
  constexpr char OVERLONG[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x06\x08"
      "\x06\x00\x00\x00\xfe\x05\xdf\xfb\x6d\x00\x00\x34\x49\x44\x41\x54\x78\x9c\x6d\xcb\xc1\x09\x00\x30\x10"
      "\x02\xc1\xd5\xc6\x8f\xab\xdc\xbc\x02\x41\xe2\x4f\x19\x05\x49\xd0\x52\x11\x99\xa0\x75\xd0\x8a\x4c\x83"
      "\xbb\xfb\x2d\x3f\xe4\x7e\x34\x72\x3f\x1a\x99\x01\x00\x00\x00\x00\x00\x00\x59\xe4\x0b\x33\x00\x00\x00"
      "\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  // The length is given because the data contains zero bytes, and the literal's closing zero is
  // left off. Should the wait time out, the future's destructor still waits for the decoding to
  // finish.
  auto decoding = std::async(std::launch::async, [&] { return Texture::Decode({OVERLONG, sizeof(OVERLONG) - 1}); });
  ASSERT_EQ(decoding.wait_for(std::chrono::seconds(3)), std::future_status::ready) << "still decoding";
  EXPECT_FALSE(decoding.get());
}

INSTANTIATE_TEST_SUITE_P(Painters, DrawingTest, testing::Values(Painting::DRIVER, Painting::PROCESSOR),
                         [](const auto& painting) {
                           // The names become part of the test names, which have to be unique, so
                           // a further painter needs its own name here.
                           return painting.param == Painting::DRIVER ? "Driver" : "Processor";
                         });

}  // namespace
