/*
 * Runs every registered test, with no Qt application, after adding the ProgramRunReset listener.
 */
#include <gtest/gtest.h>

#include "support/program_run_reset.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new koratsu::testing::ProgramRunReset);
  return RUN_ALL_TESTS();
}
