// The state of a freshly started girder calculator, for the core tests: the
// new case, the shipped tables, the lookups and one recalculation.
#pragma once

#include <gtest/gtest.h>

#include "frame/tests/decimalcomma.h"
#if __has_include("girderchecks/core/showresults.h")
#define WENDRIX_HAS_CALCALL 1
#endif
#include "wendrix/core/state.h"

namespace wendrixtest {

inline wendrix::state started() {
  wendrix::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  wendrix::setdefaults(s);
  {
    const frame::neededtables tables = wendrix::readtables(s);
    EXPECT_TRUE(tables.usable() && tables.warnings.empty()) << tables.refusal;
  }
  EXPECT_TRUE(wendrix::readprofiletables(s).empty());
  wendrix::followcase(s);
#ifdef WENDRIX_HAS_CALCALL
  wendrix::recalculate(s);
#else
  // What the first recalculation writes for recommended factors and p = 0.
  s.girder.stkpc = s.girder.stksc = 1;
  s.girder.stmpc = 8;
  s.girder.stmsc = 8;
#endif
  return s;
}

using frametest::decimalcomma;

}  // namespace wendrixtest
