#pragma once
// A dark desktop theme, as a test stands in for it: the application's
// palette, tooltips' too, replaced by a dark one, the way a theme hands the
// program its palette, before the set-up's own colours are applied.

#include <QPalette>

namespace koratsu::testing {

class DarkDesktop {
 public:
  // Installs the dark palette; no colour of it is one of the light palette's
  // in the same role.
  DarkDesktop();
  // Puts back the application's palette and the tooltips' as they were.
  ~DarkDesktop();
  DarkDesktop(const DarkDesktop&) = delete;
  DarkDesktop& operator=(const DarkDesktop&) = delete;

  static QPalette Palette();

 private:
  QPalette application_;
  QPalette toolTips_;
};

}  // namespace koratsu::testing
