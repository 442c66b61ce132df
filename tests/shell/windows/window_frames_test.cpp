// What the windows ask of the desktop's frame, and where the dialogs sit on a
// real desktop, which only a display with a window manager can tell.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/form.h"
#include "qtsupport/screenshot.h"
#include "qtsupport/window_testing.h"
#include "shell/windows/main_window.h"
#include "shell/windows/message_boxes.h"
#include "shell/windows/new_game_window.h"
#include "shell/windows/tutorial_windows.h"
#include "state/yes_no.h"
#include "support/fresh_state.h"
#include "ui/forms.h"

namespace koratsu {
namespace {

using platform::Form;
using testing::ModalScript;
using testing::ProcessEvents;

// A window outside the main window asks for its caption and, where it keeps
// one, a close box: never a minimise or maximise button. Desktops that offer
// minimise on every dialog anyway hide a box with the windows under it, and
// bring them back with the main window.
TEST(WindowFrames, NoWindowAsksForAMinimiseOrMaximiseButton) {
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
  main.show();
  testing::ForEachOwnWindow([](int number, Form& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << "Form" << number;
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint)) << "Form" << number;
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << "Form" << number;
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), !window.Traits().removeCloseItem) << "Form" << number;
  });

  // A box on screen is typed as the dialog it is: a desktop that took it for
  // a toolbar would refuse its close and draw it no frame.
  ModalScript script;
  script.When(form::kYesNo, [](Form& form) {
    EXPECT_FALSE(form.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar));
    EXPECT_EQ(form.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    static_cast<Form40&>(form).Command1[1]->click();
  });
  EXPECT_EQ(ui::AskYesNo("ゲームを終了しますか。"), yes_no::kNo);
}

// The desktop minimises and restores a box together with the windows under
// it only if it knows which they are: each modal window belongs to the one it
// opened over, the main window at the bottom. The program's own parent stays
// the main window, so a box outlives whatever it stood over.
TEST(WindowFrames, AModalWindowBelongsToTheWindowItOpensOver) {
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
  main.show();
  auto belongsTo = [](QWidget& window, QWidget& owner) {
    EXPECT_EQ(window.parentWidget(), MDIForm1::Instance());
    return window.windowHandle() && window.windowHandle()->transientParent() == owner.windowHandle();
  };

  ModalScript script;
  QPointer<Form> about;
  script
      .When(form::kMessage,
            [&](Form& form) {
              EXPECT_TRUE(belongsTo(form, main)) << "a box over the main window";
              static_cast<Form42&>(form).Command1[0]->click();
            })
      .When(form::kAbout,
            [&](Form& form) {
              EXPECT_TRUE(belongsTo(form, main)) << "the about box";
              about = &form;
              ui::ShowMessage("お金が足りません。");
            })
      .When(form::kMessage,
            [&](Form& form) {
              EXPECT_TRUE(belongsTo(form, *about)) << "a box over the about box";
              static_cast<Form42&>(form).Command1[0]->click();
              ui::ShowSystemWarning("ゲームを保存できませんでした。");
            })
      .When<QMessageBox>([&](QMessageBox& box) {
        EXPECT_TRUE(belongsTo(box, *about)) << "the system's warning over the about box";
        box.accept();
        platform::Forms().Unload(form::kAbout);
      });
  ui::ShowMessage("お金が足りません。");
  main.MHelpVersion_Click();
  EXPECT_TRUE(script.Done());
}

// A desktop that restores a minimised window shows it again on its own. By
// then a box stands over it: that show must not make the window the box's,
// or the window would no longer be blocked by its box and would take the
// desktop's close request.
TEST(WindowFrames, AWindowRestoredUnderItsBoxKeepsItsOwnerAndStaysBlocked) {
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
  main.show();
  QPointer<Form> about;
  // Counts the times the window under the box is let go by it.
  struct UnblockCount : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::WindowUnblocked) ++count;
      return false;
    }
  } unblocked;

  ModalScript script;
  script
      .When(form::kAbout,
            [&](Form& form) {
              about = &form;
              ui::ShowMessage("お金が足りません。");
            })
      .When(form::kMessage, [&](Form& box) {
        about->windowHandle()->installEventFilter(&unblocked);
        // Minimised with its box and restored, as the desktop does it: the
        // toolkit sends the restored window a show of its own.
        for (QWidget* window : {static_cast<QWidget*>(&box), static_cast<QWidget*>(about.data())})
          window->setWindowState(Qt::WindowMinimized);
        ProcessEvents(50);
        for (QWidget* window : {static_cast<QWidget*>(about.data()), static_cast<QWidget*>(&box)})
          window->setWindowState(Qt::WindowNoState);
        ProcessEvents(50);
        EXPECT_EQ(about->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(box.windowHandle()->transientParent(), about->windowHandle());
        EXPECT_EQ(unblocked.count, 0) << "the window under the box was let go by it";
        static_cast<Form42&>(box).Command1[0]->click();
        platform::Forms().Unload(form::kAbout);
      });
  main.MHelpVersion_Click();
  EXPECT_TRUE(script.Done());
}

// How far a window's frame centre lies from the main window's frame centre,
// in pixels, once the desktop has drawn its frame; and the window's picture
// over the main window when it is the one asked for.
void Report(const std::string& name, QWidget* window, const QWidget* main, const testing::Screenshot& shot) {
  ProcessEvents(400);
  const QRect outer = main->frameGeometry();
  const QRect own = window->frameGeometry();
  const double dx = (own.x() + own.width() / 2.0) - (outer.x() + outer.width() / 2.0);
  const double dy = (own.y() + own.height() / 2.0) - (outer.y() + outer.height() / 2.0);
  std::printf("%-8s window 0x%llx frame %d,%d %dx%d client %d,%d %dx%d  centre offset %+.1f %+.1f\n", name.c_str(),
              static_cast<unsigned long long>(window->winId()), own.x(), own.y(), own.width(), own.height(),
              window->geometry().x(), window->geometry().y(), window->width(), window->height(), dx, dy);
  std::fflush(stdout);
  if (shot.Is(name)) shot.Take(*main);
}

// Prints where the quit box, the message box, the name window, the about
// box and the tutorial windows sit, relative to the main window's frame.
// Run with QT_QPA_PLATFORM=xcb and KORATSU_FRAME_PROBE=1 under xvfb-run with a
// window manager; asked for the picture of one of them (Form40, for one),
// it takes it.
TEST(WindowFrames, ReportsWhereTheDialogsSitOnRequest) {
  const testing::Screenshot shot({form::Name(form::kMDIForm1), form::Name(form::kYesNo), form::Name(form::kMessage),
                                  form::Name(form::kAbout), form::Name(form::kTutorialStartEnd),
                                  form::Name(form::kNewGame), form::Name(form::kTutorialGuide)});
  if (!std::getenv("KORATSU_FRAME_PROBE") && !shot.Asked())
    GTEST_SKIP() << "set KORATSU_FRAME_PROBE under a window manager, or " << shot.Hint();
  testing::FreshState state;
  testing::QtUiScope qt;
  MDIForm1 main;
  main.show();
  ProcessEvents(600);
  Report(form::Name(form::kMDIForm1), &main, &main, shot);

  ModalScript script;
  script
      .When(form::kYesNo,
            [&](Form& form) {
              Report(form::Name(form::kYesNo), &form, &main, shot);
              static_cast<Form40&>(form).Command1[1]->click();
            })
      .When(form::kMessage,
            [&](Form& form) {
              Report(form::Name(form::kMessage), &form, &main, shot);
              static_cast<Form42&>(form).Command1[0]->click();
            })
      .When(form::kAbout,
            [&](Form& form) {
              Report(form::Name(form::kAbout), &form, &main, shot);
              platform::Forms().Unload(form::kAbout);
            })
      .When(form::kTutorialStartEnd,
            [&](Form& form) {
              Report(form::Name(form::kTutorialStartEnd), &form, &main, shot);
              static_cast<Form38&>(form).Command1->click();
            })
      .When(form::kNewGame, [&](Form& form) {
        Report(form::Name(form::kNewGame), &form, &main, shot);
        if (Form* guide = platform::Forms().Find(form::kTutorialGuide))
          Report(form::Name(form::kTutorialGuide), guide, &main, shot);
        static_cast<Form3&>(form).Command2->click();
      });
  main.close();  // the quit question
  ui::ShowMessage("お金が足りません。");
  main.MHelpVersion_Click();
  main.MChuutoRiaru_Click();
  EXPECT_TRUE(script.Done());
}

}  // namespace
}  // namespace koratsu
