#include "support/program_run_reset.h"

#include "state/log.h"
#include "state/random.h"

namespace koratsu::testing {

void ProgramRunReset::OnTestStart(const ::testing::TestInfo&) {
  SetRandomSource(nullptr);
  ForgetLoggedOnce();
}

// The test's own source is gone by now; nothing may draw from it.
void ProgramRunReset::OnTestEnd(const ::testing::TestInfo&) { SetRandomSource(nullptr); }

}  // namespace koratsu::testing
