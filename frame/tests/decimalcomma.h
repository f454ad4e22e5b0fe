// For tests: the number formats of a decimal-comma locale ("," and "." for
// groups) while an object of this class lives, then the decimal point again.
#pragma once

#include "frame/core/numfmt.h"

namespace frametest {

class decimalcomma {
 public:
  decimalcomma() { frame::setnumberlocale(frame::numberlocale{",", "."}); }
  ~decimalcomma() { frame::setnumberlocale(frame::numberlocale{}); }
  decimalcomma(const decimalcomma&) = delete;
  decimalcomma& operator=(const decimalcomma&) = delete;
};

}  // namespace frametest
