// For tests of sketches and reports on the recording surface: the lines
// and texts drawn, moved back by an origin, compared with a tolerance; and
// the texts of a report page found by their line.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "frame/core/recordingsurface.h"

namespace frametest {

struct seg {
  double x1, y1, x2, y2;
  bool operator==(const seg& o) const {
    return std::fabs(x1 - o.x1) < 1e-6 && std::fabs(y1 - o.y1) < 1e-6 && std::fabs(x2 - o.x2) < 1e-6 &&
           std::fabs(y2 - o.y2) < 1e-6;
  }
};
inline void PrintTo(const seg& s, std::ostream* os) {
  *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
}

struct label {
  std::string text;
  double x, y;
  bool operator==(const label& o) const {
    return text == o.text && std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9;
  }
};
inline void PrintTo(const label& l, std::ostream* os) {
  *os << "\"" << l.text << "\" at (" << l.x << ", " << l.y << ")";
}

// The lines drawn, moved back by the origin (x0, y0).
inline std::vector<seg> segs(const frame::recordingsurface& s, double x0 = 0, double y0 = 0) {
  std::vector<seg> out;
  for (const auto& op : s.lines()) out.push_back({op.x1 - x0, op.y1 - y0, op.x2 - x0, op.y2 - y0});
  return out;
}
// The texts drawn, their top-left corners moved back by the origin.
inline std::vector<label> labels(const frame::recordingsurface& s, double x0 = 0, double y0 = 0) {
  std::vector<label> out;
  for (const auto& op : s.texts()) out.push_back({op.text, op.x1 - x0, op.y1 - y0});
  return out;
}

// The first text `text` printed on page line y (nullptr when none).
inline const frame::drawop* at(const frame::recordingsurface& p, const std::string& text, double y) {
  for (const auto& op : p.ops()) {
    if (op.what == frame::drawop::kind::text && op.text == text && std::fabs(op.y1 - y) < 1e-6) return &op;
  }
  return nullptr;
}

// Expects `text` printed from (x, y).
inline void starts(const frame::recordingsurface& p, const std::string& text, double x, double y) {
  for (const auto& op : p.texts()) {
    if (op.text == text && std::fabs(op.y1 - y) < 1e-6 && std::fabs(op.x1 - x) < 1e-6) return;
  }
  const frame::drawop* op = at(p, text, y);
  ADD_FAILURE() << "\"" << text << "\" not at (" << x << ", " << y << ")"
                << (op != nullptr ? ", but at x " + std::to_string(op->x1) : std::string());
}

// Expects `text` on line y, ending at column c.
inline void ends(const frame::recordingsurface& p, const std::string& text, double c, double y) {
  const frame::drawop* op = at(p, text, y);
  ASSERT_NE(op, nullptr) << "\"" << text << "\" on line " << y;
  EXPECT_NEAR(op->x2, c, 1e-6) << text;
}

// True when a line from (x1, y1) to (x2, y2) was drawn.
inline bool hasline(const frame::recordingsurface& p, double x1, double y1, double x2, double y2) {
  for (const auto& op : p.lines()) {
    if (std::fabs(op.x1 - x1) < 1e-6 && std::fabs(op.y1 - y1) < 1e-6 && std::fabs(op.x2 - x2) < 1e-6 &&
        std::fabs(op.y2 - y2) < 1e-6) {
      return true;
    }
  }
  return false;
}

}  // namespace frametest
