/*
 * Builds a dark palette from a table of colours per role, and for as long as a DarkDesktop lives
 * makes it the palette of the application and of its tooltips. The constructor copies both
 * palettes before replacing them, and the destructor puts those copies back.
 */
#include "qtsupport/dark_desktop.h"

#include <QApplication>
#include <QToolTip>

namespace koratsu::testing {

namespace {

// A dark GTK theme's colours, and dark ones where it keeps a light palette's
// (tooltips, highlight, visited links).
struct RoleColour {
  QPalette::ColorRole role;
  QRgb enabled, disabled;
};
// Each role's first colour goes to the Active and Inactive groups and its second to Disabled; the
// top byte is alpha, since Palette reads the values with QColor::fromRgba.
constexpr RoleColour kDark[] = {
    {QPalette::WindowText, 0xFFF0F0F0, 0xFF828282}, {QPalette::Button, 0xFF323232, 0xFF323232},
    {QPalette::Light, 0xFF4B4B4B, 0xFF4B4B4B},      {QPalette::Midlight, 0xFF2A2A2A, 0xFF2A2A2A},
    {QPalette::Dark, 0xFF212121, 0xFF212121},       {QPalette::Mid, 0xFF262626, 0xFF262626},
    {QPalette::Text, 0xFFF0F0F0, 0xFF828282},       {QPalette::BrightText, 0xFF4B4B4B, 0xFF4B4B4B},
    {QPalette::ButtonText, 0xFFF0F0F0, 0xFF828282}, {QPalette::Base, 0xFF242424, 0xFF323232},
    {QPalette::Window, 0xFF323232, 0xFF323232},     {QPalette::Shadow, 0xFF191919, 0xFF252525},
    {QPalette::Highlight, 0xFF15539E, 0xFF2A2A2A},  {QPalette::HighlightedText, 0xFFF0F0F0, 0xFF828282},
    {QPalette::Link, 0xFF308CC6, 0xFF308CC6},       {QPalette::LinkVisited, 0xFF9B59D0, 0xFF9B59D0},
    {QPalette::AlternateBase, 0xFF2B2B2B, 0xFF2B2B2B}, {QPalette::NoRole, 0xFF101010, 0xFF101010},
    {QPalette::ToolTipBase, 0xFF2B2B2B, 0xFF2B2B2B}, {QPalette::ToolTipText, 0xFFF0F0F0, 0xFFF0F0F0},
    {QPalette::PlaceholderText, 0x80F0F0F0, 0x80F0F0F0},
};

}  // namespace

// Starts from a default-constructed QPalette and overwrites each listed role in all three groups,
// so a role missing from kDark keeps the default palette's colour.
QPalette DarkDesktop::Palette() {
  QPalette palette;
  for (const RoleColour& c : kDark) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, c.role, QColor::fromRgba(c.enabled));
    palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
  }
  return palette;
}

// The member initialisers run before the body, so the palettes saved here are the ones in place
// before the dark one, which is what the destructor restores.
DarkDesktop::DarkDesktop() : application_(QApplication::palette()), toolTips_(QToolTip::palette()) {
  QApplication::setPalette(Palette());
  QToolTip::setPalette(Palette());
}

DarkDesktop::~DarkDesktop() {
  QApplication::setPalette(application_);
  QToolTip::setPalette(toolTips_);
}

}  // namespace koratsu::testing
