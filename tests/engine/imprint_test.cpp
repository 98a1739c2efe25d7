#include "engine/render/camera.h"
#include "engine/render/software_painter.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace {

constexpr glm::ivec2 SIZE{1280, 720};
constexpr PixelRect VIEWPORT{0, 0, SIZE.x, SIZE.y};

class ImprintTest : public EngineTest {
 protected:
  ImprintTest() { Build("{position: [640, 360], Camera: {}}"); }

  // The frames of a painter that draws pictures that stay from their imprints, and those of one that draws
  // every picture from its texels, from the next frame on, for as long as the scene is stepped.
  void Compare(int frames, const std::function<void(int)>& move) {
    for (int frame = 0; frame < frames; ++frame) {
      move(frame);
      Step();
      imprinting.Paint(SIZE, VIEWPORT);
      plain.Paint(SIZE, VIEWPORT);
      const Texture imprinted = imprinting.ReadPixels(VIEWPORT), drawn = plain.ReadPixels(VIEWPORT);
      std::size_t differing = 0;
      for (std::size_t i = 0; i < drawn.Pixels().size(); ++i) differing += imprinted.Pixels()[i] != drawn.Pixels()[i];
      EXPECT_EQ(differing, 0u) << "frame " << frame;
    }
  }

  SoftwarePainter imprinting{true}, plain{false};
};

// Still pictures of every kind under one that moves: opaque, trimmed to cells, turned and tinted, part off
// the screen, and inside a mask that moves.
TEST_F(ImprintTest, PicturesThatStayLookTheSameFromTheirImprints) {
  Build("{position: [600, 380], scale: [6, 5], SpriteRenderer: {sprite: Images/Common/white, color: '#336699'}}");
  Build("{position: [640, 360], SpriteRenderer: {sprite: Images/Etc/alarm_room, order: 1}}");
  Build(
      "{position: [655.5, 340.25], rotation: 33, scale: [1.3, 1.1], "
      "SpriteRenderer: {sprite: Images/Game/night_car_parked, order: 2, color: '#ffc080c0'}}");
  Build("{position: [1250.3, 80.6], rotation: -15, SpriteRenderer: {sprite: Images/Etc/transform_rays, order: 3}}");
  Build(
      "{position: [300, 500], scale: 2, SpriteRenderer: {sprite: Images/Common/circle, order: 4, "
      "color: '#00ff00', mask: Inside}}");
  const Ref<Node> mask = Build("{position: [300, 500], scale: 0.15, SpriteMask: {sprite: Images/Common/circle}}");
  const Ref<Node> mover =
      Build("{scale: 0.8, SpriteRenderer: {sprite: Images/Common/circle, order: 5, color: '#ff000080'}}");
  Compare(12, [&](int frame) {
    mover->SetPosition(Vec2(200 + 83.3f * frame, 150 + 37.1f * frame));
    mask->SetX(300 + 6.5f * frame);
  });
  EXPECT_GT(imprinting.ImprintedPixels(), 1280 * 720 / 2);
  EXPECT_EQ(plain.ImprintedPixels(), 0);
}

// A picture that moves again after its imprint was taken is drawn where it is now.
TEST_F(ImprintTest, APictureThatMovesAgainIsDrawnFromItsTexels) {
  Build(
      "{position: [640, 360], scale: [12.8, 7.2], SpriteRenderer: {sprite: Images/Common/white, order: -1, "
      "color: '#4080c0'}}");
  const Ref<Node> room = Build("{position: [640, 360], SpriteRenderer: {sprite: Images/Etc/alarm_room}}");
  const Ref<Node> mover = Build("{SpriteRenderer: {sprite: Images/Common/circle, order: 1}}");
  Compare(16, [&](int frame) {
    mover->SetX(100 + 50.0f * frame);
    if (frame >= 8) room->SetPosition(Vec2(640 + 3.7f * (frame - 7), 360));
  });
}

// What lies under all that moves is kept as drawn, and gives way when any of it changes: a picture's tint or
// place, or the scene's colour.
TEST_F(ImprintTest, LayersKeptUnderWhatMovesGiveWayWhenTheyChange) {
  const Ref<Node> panel =
      Build("{position: [600, 380], scale: [6, 5], SpriteRenderer: {sprite: Images/Common/white, color: '#336699'}}");
  const Ref<Node> car = Build(
      "{position: [655.5, 340.25], rotation: 33, scale: [1.3, 1.1], "
      "SpriteRenderer: {sprite: Images/Game/night_car_parked, order: 1, color: '#ffc080c0'}}");
  const Ref<Node> mover =
      Build("{scale: 0.8, SpriteRenderer: {sprite: Images/Common/circle, order: 2, color: '#ff000080'}}");
  std::size_t kept = 0;
  Compare(18, [&](int frame) {
    mover->SetPosition(Vec2(400 + 23.5f * frame, 300 + 7.25f * frame));
    if (frame == 6) car->Get<SpriteRenderer>()->color = Color{0.5f, 1, 1, 0.9f};
    if (frame == 10) panel->SetX(600.5f);
    if (frame == 14) Camera::Main()->background = Color{0.2f, 0.1f, 0, 1};
    kept = std::max(kept, imprinting.KeptLayers());
  });
  EXPECT_GT(kept, 0u);
  EXPECT_EQ(plain.KeptLayers(), 0u);
}

}  // namespace
