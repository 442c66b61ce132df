#pragma once
// Every test starts as a new run of the program would, in what the game keeps
// for the whole run: its own random source (a test installs the source it
// wants and leaves it installed), and no one-time report made yet. This
// listener, added by the test programs' main(), puts them back, so a test
// gives the same verdict after any other and when run again.

#include <gtest/gtest.h>

namespace koratsu::testing {

class ProgramRunReset : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo& test) override;
  void OnTestEnd(const ::testing::TestInfo& test) override;
};

}  // namespace koratsu::testing
