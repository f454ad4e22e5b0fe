// For the report tests: no text of a report's text part cuts or overlaps
// another, and none runs off the page, whatever the case holds; and the
// widest values a field of each precision can hold.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "frame/core/printlayout.h"
#include "frame/core/recordingsurface.h"

namespace frametest {

// The widest value of a field's type: its most negative (a minus sign and
// every digit the type can hold).
template <class T>
constexpr T widest() {
  return std::numeric_limits<T>::lowest();
}

// The texts of the page grid of `pl` (pagecols across, pagelines down) on
// a recording surface of `devwidth` x `devheight` device units: those whose
// device position is their grid position (the sketches, in a scale of their
// own, are not). Blank texts are left out.
inline std::vector<frame::drawop> gridtexts(const frame::recordingsurface& p, const frame::printlayout& pl,
                                            double devwidth, double devheight) {
  std::vector<frame::drawop> out;
  const double kx = devwidth / pl.pagecols, ky = devheight / pl.pagelines;
  for (const frame::drawop& op : p.texts()) {
    if (op.text.find_first_not_of(' ') == std::string::npos) continue;
    if (std::fabs(op.dx1 - op.x1 * kx) > 1e-6 * devwidth || std::fabs(op.dy1 - op.y1 * ky) > 1e-6 * devheight) {
      continue;
    }
    out.push_back(op);
  }
  return out;
}

// Expects every text of the page grid to lie between the page's left and
// right edges (columns 0 and pagecols) and no two texts of one line to
// overlap: no value crosses its "=", its label or its neighbour.
inline void expectnothingcrosses(const frame::recordingsurface& p, const frame::printlayout& pl,
                                 double devwidth, double devheight, const std::string& what) {
  const std::vector<frame::drawop> texts = gridtexts(p, pl, devwidth, devheight);
  EXPECT_GT(texts.size(), 20u) << what;
  constexpr double eps = 1e-6;
  for (const frame::drawop& a : texts) {
    EXPECT_GE(a.x1, -eps) << what << ": \"" << a.text << "\" on line " << a.y1 << " starts off the page";
    EXPECT_LE(a.x2, pl.pagecols + eps) << what << ": \"" << a.text << "\" on line " << a.y1
                                       << " ends off the page";
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const frame::drawop& a = texts[i];
      const frame::drawop& b = texts[j];
      if (std::fabs(a.y1 - b.y1) > eps) continue;
      const bool overlap = a.x1 < b.x2 - eps && b.x1 < a.x2 - eps;
      EXPECT_FALSE(overlap) << what << ": on line " << a.y1 << " \"" << a.text << "\" (" << a.x1 << " to "
                            << a.x2 << ") and \"" << b.text << "\" (" << b.x1 << " to " << b.x2 << ")";
    }
  }
}

}  // namespace frametest
