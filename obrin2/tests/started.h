// A freshly started free-edge plate calculator for the core tests: the new
// case, the shipped material table, the yield stress and one check.
#pragma once

#include <gtest/gtest.h>

#include "frame/tests/decimalcomma.h"
#include "obrin2/core/calcplate.h"
#include "obrin2/core/state.h"

namespace obrin2test {

inline obrin2::state started() {
  obrin2::state s;
  s.app.apppath = KORVEL_DATA_DIR;
  obrin2::setdefaults(s);
  EXPECT_EQ(obrin2::readtable(s), "");
  obrin2::calcplate(s);
  return s;
}

// The shipped table's rows used by the tests.
inline constexpr std::int16_t s235row = 0;  // "S235JRG2": 225 MPa from 16 to 40 mm
inline constexpr std::int16_t s355row = 2;  // "S355J2G3": 345 MPa from 16 to 40 mm
inline constexpr std::int16_t typedrow = 17;  // "General": the yield stress is typed

using frametest::decimalcomma;

// The output table's texts, with the usage factor's background.
struct shownlabels {
  std::string oufpm, obu, oslendx, ofex, ofkdx, obuuf;
  frame::labelback back = frame::labelback::keep;  // of obuuf
  bool computed = false;
  std::string why;
};

inline shownlabels labels(const obrin2::state& s) {
  const auto g = obrin2::resultlabels(s);
  const auto at = [&g](obrin2::outlabel l) -> const frame::outputlabel& {
    return g.labels[static_cast<std::size_t>(l)];
  };
  using obrin2::outlabel;
  for (const outlabel l : {outlabel::oufpm, outlabel::obu, outlabel::oslendx, outlabel::ofex, outlabel::ofkdx}) {
    EXPECT_EQ(at(l).back, g.computed || l == outlabel::oufpm || l == outlabel::obu ? frame::labelback::keep
                                                                                  : frame::labelback::notcomputed)
        << at(l).name;
  }
  return {at(outlabel::oufpm).caption, at(outlabel::obu).caption,  at(outlabel::oslendx).caption,
          at(outlabel::ofex).caption,  at(outlabel::ofkdx).caption, at(outlabel::obuuf).caption,
          at(outlabel::obuuf).back,    g.computed,                 g.why};
}

}  // namespace obrin2test
