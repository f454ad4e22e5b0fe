// The report page of a calculator: a grid of text columns and lines.
#pragma once

#include <cstdint>

#include "frame/core/surface.h"

namespace frame {

struct printlayout {
  float fontsize = 0;          // points, the report's base font
  std::int16_t drawwidth = 0;  // base line width in printer device pixels
  std::int16_t pagelines = 0;  // y runs from 0 at the top to pagelines at the bottom
  std::int16_t pagecols = 0;   // x runs from 0 at the left to pagecols at the right
  double leftmargin = 0;       // in columns
  double curline = 0;          // Halvex: the current line of the right-hand column
  std::int16_t sketchx = 0;    // plate calculators: origin of the plate sketch
  std::int16_t sketchy = 0;
};

// The sample whose printed width, a twentieth of it, is one page column.
inline constexpr const char* pagecolumnsample = "SmGasdfghjklpoiuytre";

}  // namespace frame
