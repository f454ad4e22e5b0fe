// The state of a freshly started calculator, for the core tests: the new
// case, the shipped material tables, the lookups and one recalculation.
#pragma once

#include <gtest/gtest.h>

#include "frame/core/numfmt.h"
#include "halvex/core/state.h"

namespace halvextest {

inline halvex::state started() {
  halvex::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  halvex::setdefaults(s);
  {
    const frame::neededtables tables = halvex::readtables(s);
    EXPECT_TRUE(tables.usable() && tables.warnings.empty()) << tables.refusal;
  }
  EXPECT_TRUE(halvex::readprofiletables(s).empty());
  halvex::followcase(s);
  halvex::recalculate(s);
  return s;
}

// Number formats with a decimal comma while it lives.
class decimalcomma {
 public:
  decimalcomma() {
    frame::numberlocale loc;
    loc.decimal = ",";
    loc.group = ".";
    frame::setnumberlocale(loc);
  }
  ~decimalcomma() { frame::setnumberlocale(frame::numberlocale{}); }
  decimalcomma(const decimalcomma&) = delete;
  decimalcomma& operator=(const decimalcomma&) = delete;
};

}  // namespace halvextest
