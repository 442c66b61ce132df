/*
 * Tests the room view window (Form1) as a child of the main window: where and how large it opens,
 * which room picture it loads for each house kind, how its timer composes frames from the room
 * bitmap and its sheet buffers, and when it paints again. Before each test opens the view through
 * the ui, the fixture shows the main window and builds a fresh world with the figures placed. Most
 * tests stop the view's timer and call its handler directly, so each frame is composed exactly
 * when the test asks for it.
 */
#include "roomview/windows/room_view_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/pictures.h"
#include "qtsupport/screenshot.h"
#include "qtsupport/window_testing.h"
#include "roomview/sheet_layout.h"
#include "roomview/walking.h"
#include "shell/windows/main_window.h"
#include "state/game_state.h"
#include "shell/world_setup.h"
#include "support/fresh_state.h"
#include "ui/forms.h"
#include "ui/ui.h"

namespace koratsu {
namespace {

using testing::ProcessEvents;
using testing::Tick;

// Loads a picture from the Graphic folder as 32-bit RGB and copies it row by row from each
// scanline into a buffer of the same size, so tests can compare it pixel for pixel with the
// window's buffers.
PixelBuffer Picture(const char* name) {
  const QImage image = platform::LoadImage(QString("Graphic/") + name).convertToFormat(QImage::Format_RGB32);
  PixelBuffer b(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::copy_n(reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), image.width(), b.Line(y));
  return b;
}

class RoomViewTest : public ::testing::Test {
 protected:
  // The main window is shown first, then the state is cleared and the world set up. LifeStatus 2
  // and one MoveFigures call leave the figures placed before any frame is composed.
  RoomViewTest() {
    main->show();
    ClearGameState();
    shell::InitWorld();
    g().LifeStatus = 2;
    MoveFigures();
  }
  // This body runs before the members go. They are then destroyed in reverse order: the main
  // window, then the Qt ui scope, then the fresh state.
  ~RoomViewTest() override { main->Timer1->stop(); }

  GameState& g() { return state.g(); }
  // Opens the view modelessly through the ui and fetches it from the form registry. The result is
  // null when the view did not load.
  Form1* Open() {
    ui::Show(form::kRoomView, ui::Modeless);
    return platform::Forms().Find<Form1>(form::kRoomView);
  }

  // Declared in this order so that the state exists before the Qt ui and the main window are made,
  // and outlives both.
  testing::FreshState state;
  testing::QtUiScope qt;
  std::unique_ptr<MDIForm1> main = std::make_unique<MDIForm1>();
};

TEST_F(RoomViewTest, OpensAtTheTopLeftOfTheMainWindowWithTheApartment) {
  Form1* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->SubWindow(), nullptr);
  EXPECT_EQ(view->SubWindow()->windowTitle(), QStringLiteral("ビジュアルウインドウ"));
  EXPECT_EQ(view->SubWindow()->pos(), QPoint(0, 0));
  EXPECT_EQ(view->SubWindow()->size(), QSize(353, 260));
  EXPECT_TRUE(g().FormSlot[form::kRoomView].Open == 1);
  EXPECT_TRUE(view->Timer1->isActive());
  EXPECT_EQ(view->Timer1->interval(), 30);
  EXPECT_EQ(view->BitMap.pixels, Picture("Heya1.bmp").pixels);
  EXPECT_EQ(view->GraphicM.width, sheet::kSheetWidth);
  EXPECT_EQ(view->GraphicC.height, sheet::kSheetHeight);

  // The timer composes a frame on its own, whether the clock runs or not.
  g().SpriteVisibleCount = -1;
  // The count was set to -1 above, so a count above six here shows that one tick recomputed it.
  Tick(view->Timer1);
  EXPECT_GT(g().SpriteVisibleCount.Num(), 6);

  // A frame is the room with the sprites over it, and it is what the window shows.
  view->Timer1->stop();
  // The expected frame starts as the bare room and ComposeFrame draws the sprites over it. Graphic
  // must match it and must differ from the room alone.
  view->Timer1_Timer();
  PixelBuffer expected = view->BitMap;
  ComposeFrame(view->BitMap, view->GraphicM, view->GraphicC, expected, view->width(), view->height());
  EXPECT_EQ(view->Graphic.pixels, expected.pixels);
  EXPECT_NE(view->Graphic.pixels, view->BitMap.pixels);
  // The window's own rendering, grabbed as RGB32, must show the same pixel as the composed frame
  // at a point on the player's sprite.
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint player(static_cast<int>(g().Sprite[g().Figure[0].Sprite].X.Num()) + 8,
                      static_cast<int>(g().Sprite[g().Figure[0].Sprite].Y.Num()) + 16);
  EXPECT_EQ(shown.pixel(player), view->Graphic.At(player.x(), player.y()));
}

TEST_F(RoomViewTest, MovingHouseGivesTheLargerRoomWholeAndOtherDwellingsChangeNothing) {
  Form1* view = Open();
  ASSERT_NE(view, nullptr);
  g().HouseKind = 1;
  // CallForm reaches the view's GraphicChange by name. House kind 1 resizes the subwindow at once,
  // but the new room picture is checked only after pending events have run.
  ui::CallForm(form::kRoomView, "GraphicChange");
  EXPECT_EQ(view->SubWindow()->size(), QSize(415, 303));
  ProcessEvents();
  EXPECT_EQ(view->BitMap.pixels, Picture("Heya2.bmp").pixels);
  EXPECT_EQ(view->Graphic.width, sheet::kRoomWidth[1]);
  EXPECT_EQ(view->Graphic.height, sheet::kRoomHeight[1]);
  view->Timer1_Timer();
  // The room's far corner, beyond the apartment's size, is drawn.
  const int x = sheet::kRoomWidth[1] - 10, y = sheet::kRoomHeight[1] - 10;
  // A point ten pixels in from the larger room's far corner lies past the apartment's size yet
  // inside the resized view, and the frame there shows the room.
  EXPECT_LT(x, view->width());
  EXPECT_LT(y, view->height());
  EXPECT_EQ(view->Graphic.At(x, y), view->BitMap.At(x, y));

  // House kind 5 keeps the size and the room of kind 1.
  g().HouseKind = 5;
  ui::CallForm(form::kRoomView, "GraphicChange");
  EXPECT_EQ(view->SubWindow()->size(), QSize(415, 303));
  EXPECT_EQ(view->BitMap.width, sheet::kRoomWidth[1]);
}

// Counts the paint events of a widget.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  // Each paint is counted and then passed on through the base filter, which does not stop it, so
  // the widget still paints.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(RoomViewTest, ARoomWhereNothingMovesIsNeitherComposedNorPaintedAgain) {
  Form1* view = Open();
  ASSERT_NE(view, nullptr);
  view->Timer1->stop();
  view->Timer1_Timer();
  {
    // The first show's paints settle, however busy the machine: wait for a
    // quiet spell before counting.
    const PaintCount settling(view);
    // Rounds of 100 ms go on until one passes with no new paint, or until 20 rounds (about two
    // seconds) have passed.
    for (int seen = -1, round = 0; seen != settling.paints && round < 20; ++round) {
      seen = settling.paints;
      ProcessEvents(100);
    }
  }
  // Counting starts only after the settling. Ten frames with nothing changed must trigger no paint
  // at all.
  const PaintCount count(view);
  const std::vector<std::uint32_t> shown = view->Graphic.pixels;
  for (int frame = 0; frame < 10; ++frame) {
    view->Timer1_Timer();
    ProcessEvents();
  }
  EXPECT_EQ(count.paints, 0);

  // Each change is shown at the next frame, as a frame composed afresh shows it.
  struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a step", [] { MoveFigures(); }},
      {"a sprite's picture", [this] { g().Sprite[g().Figure[0].Sprite].SrcY = sheet::kHiddenSourceY; }},
      {"the frame list read from a file", [this] { g().SpriteVisibleCount = 0; }},
      {"the room", [this, view] {
         g().HouseKind = 1;
         view->GraphicChange();
       }},
  };
  // After each change and one frame, the window must paint again, and composing that frame once
  // more over its own pixels must leave them as they are.
  for (const Change& change : changes) {
    const int paints = count.paints;
    change.make();
    view->Timer1_Timer();
    ProcessEvents();
    EXPECT_GT(count.paints, paints) << change.what;
    PixelBuffer fresh = view->Graphic;
    ComposeFrame(view->BitMap, view->GraphicM, view->GraphicC, fresh, view->width(), view->height());
    EXPECT_EQ(fresh.pixels, view->Graphic.pixels) << change.what;
  }
  // After all the changes, the frame differs from the one first shown, and the emptied frame list
  // has been rebuilt to more than six entries.
  EXPECT_NE(view->Graphic.pixels, shown);
  EXPECT_GT(g().SpriteVisibleCount.Num(), 6);
}

TEST_F(RoomViewTest, MissingPicturesShowAnEmptyRoom) {
  QTemporaryDir empty;
  // The program folder points at the empty temporary folder only while the view opens. It is set
  // back before any ASSERT can end the test early.
  platform::SetProgramFolder(empty.path());
  Form1* view = Open();
  platform::SetProgramFolder(QStringLiteral(KORATSU_BUILD_DIR));
  ASSERT_NE(view, nullptr);
  // Without pictures, the room keeps the apartment's size, GraphicM stays empty, and the composed
  // frame is opaque black throughout.
  EXPECT_EQ(view->BitMap.width, sheet::kRoomWidth[0]);
  EXPECT_EQ(view->BitMap.height, sheet::kRoomHeight[0]);
  EXPECT_TRUE(view->GraphicM.Empty());
  view->Timer1_Timer();
  for (std::uint32_t p : view->Graphic.pixels) ASSERT_EQ(p, 0xFF000000u);
}

TEST_F(RoomViewTest, ClosingItLeavesTheSpritesAsTheyWere) {
  Form1* view = Open();
  ASSERT_NE(view, nullptr);
  const double x = g().Sprite[g().Figure[0].Sprite].X.Num();
  const double count = g().SpriteDrawCount.Num();
  // Closing the subwindow and letting events run unloads the view and marks its slot closed,
  // without moving the player's sprite or changing the draw count.
  view->SubWindow()->close();
  ProcessEvents();
  EXPECT_FALSE(ui::IsLoaded(form::kRoomView));
  EXPECT_TRUE(g().FormSlot[form::kRoomView].Open == 0);
  EXPECT_EQ(g().Sprite[g().Figure[0].Sprite].X.Num(), x);
  EXPECT_EQ(g().SpriteDrawCount.Num(), count);
  // And it opens again on the same room.
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(g().FormSlot[form::kRoomView].Open == 1);
}

// Not a test: a new game's room, the player at his desk, for the
// documentation (room-apartment). The house's picture comes from a game
// played through the studio's windows: see StudioWindowsTest.
TEST_F(RoomViewTest, TakesAPictureOnRequest) {
  // Runs only when this screenshot was asked for; otherwise the test is skipped with a hint.
  const testing::Screenshot shot({"room-apartment"});
  if (!shot.Asked()) GTEST_SKIP() << shot.Hint();
  testing::StartSceneGame(*main, "漫画家");
  g().LifeStatus = 2;
  // No activity runs, so the clock leaves the figures alone: they are moved here.
  for (int n = 0; n < 30; ++n) MoveFigures();
  shot.Take(*main);
}

}  // namespace
}  // namespace koratsu
