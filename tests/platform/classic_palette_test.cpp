// The colours the game's windows are drawn in, whatever palette the desktop's
// theme hands the program.

#include <QApplication>
#include <QMetaEnum>
#include <QPalette>
#include <QStyle>
#include <QToolTip>
#include <gtest/gtest.h>

#include "platform/app_setup.h"
#include "qtsupport/dark_desktop.h"

namespace koratsu {
namespace {

// Where two palettes differ, role by role and group by group.
std::string Differences(const QPalette& shown, const QPalette& expected) {
  const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
  const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  std::string differences;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (shown.brush(group, role) == expected.brush(group, role)) continue;
      differences += std::string(groups.valueToKey(group)) + " " + roles.valueToKey(role) + ": " +
                     shown.color(group, role).name(QColor::HexArgb).toStdString() + " for " +
                     expected.color(group, role).name(QColor::HexArgb).toStdString() + "\n";
    }
  }
  return differences;
}

// The tests run offscreen, on no desktop's theme: Qt's own light palette is
// the style's standard one there, and the game must look as it does with it.
TEST(ClassicPaletteTest, QtsOwnLightPaletteStandsWhateverTheDesktopsThemeHandedTheProgram) {
  const QPalette light = QApplication::style()->standardPalette();
  testing::DarkDesktop desktop;
  platform::UseClassicPalette();
  EXPECT_EQ(Differences(QApplication::palette(), light), "");
  EXPECT_EQ(Differences(QToolTip::palette(), light), "") << "tooltips";
  // The system's button text, as the windows name it.
  EXPECT_EQ(QPalette().color(QPalette::ButtonText).name().toStdString(), "#000000");
}

}  // namespace
}  // namespace koratsu
