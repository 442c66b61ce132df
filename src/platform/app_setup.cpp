#include "platform/app_setup.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QToolTip>
#include <QTranslator>

namespace koratsu::platform {

namespace {

// Polishing comes before a widget is first shown, and Qt's tooltip label
// polishes itself before it takes its text, so every label, the tooltip's
// too, is plain before it is measured or drawn.
class PlainTextLabels : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      if (auto* label = qobject_cast<QLabel*>(watched); label && label->textFormat() == Qt::AutoText) {
        label->setTextFormat(Qt::PlainText);
      }
    }
    return false;
  }
};

}  // namespace

QPalette ClassicPalette() {
  // Qt's own light palette, the one the game gets on a desktop without a
  // theme, its shades derived as Qt derives them, to the last bit: the same
  // colours give the same pixels.
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  const QColor ground(239, 239, 239);
  const QColor mid = ground.darker(130);
  const QColor dark = ground.darker(150);
  const QColor shadow = dark.darker(135);
  const QColor disabledText(190, 190, 190);
  QColor placeholder = black;
  placeholder.setAlpha(128);
  struct RoleColours {
    QPalette::ColorRole role;
    QColor enabled, disabled;  // active and inactive alike when enabled
  };
  const RoleColours colours[] = {
      {QPalette::WindowText, black, disabledText},
      {QPalette::Button, ground, ground},
      {QPalette::Light, white, white},
      {QPalette::Midlight, mid.lighter(110), mid.lighter(110)},
      {QPalette::Dark, dark, disabledText},
      {QPalette::Mid, mid, mid},
      {QPalette::Text, black, disabledText},
      {QPalette::BrightText, white, white},
      {QPalette::ButtonText, black, disabledText},
      {QPalette::Base, white, ground},
      {QPalette::Window, ground, ground},
      {QPalette::Shadow, shadow, shadow.lighter(150)},
      {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
      {QPalette::HighlightedText, white, white},
      {QPalette::Link, QColor(Qt::blue), QColor(Qt::blue)},
      {QPalette::LinkVisited, QColor(Qt::magenta), QColor(Qt::magenta)},
      {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
      {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
      {QPalette::ToolTipText, black, black},
      {QPalette::PlaceholderText, placeholder, placeholder},
  };
  QPalette palette;
  for (const RoleColours& c : colours) {
    palette.setColor(QPalette::Active, c.role, c.enabled);
    palette.setColor(QPalette::Inactive, c.role, c.enabled);
    palette.setColor(QPalette::Disabled, c.role, c.disabled);
  }
  palette.setBrush(QPalette::All, QPalette::NoRole, QBrush());
  return palette;
}

void UseClassicPalette() {
  const QPalette classic = ClassicPalette();
  QApplication::setPalette(classic);
  // Tooltips keep a palette of their own, taken from the desktop's theme.
  QToolTip::setPalette(classic);
}

void SetUpApplication(QApplication& app) {
  app.installEventFilter(new PlainTextLabels(&app));

  // The windows name the Windows-era Japanese fonts; IPA fonts stand in for them.
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));

  // The standard file dialog and message boxes speak Japanese, like the game.
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  // The desktop finds the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("koratsu"));
  UseClassicPalette();
}

}  // namespace koratsu::platform
