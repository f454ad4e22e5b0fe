// The usage-factor result row that every calculator's results panel and
// report show: the formula with its values in normal weight, the usage
// factor in bold in its verdict colour, then the limit. A row is written in
// place (its strings keep their storage from run to run) and drawn on any
// surface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/core/numfmt.h"
#include "frame/core/surface.h"

namespace frame {

// One usage-factor result row: the formula and its values in normal
// weight, the usage factor in bold in `colour` (2 green, 4 red), the limit.
struct ufline {
  std::string label;
  std::string terms;
  std::string uftext;
  std::string limittext;
  std::int16_t colour = 0;
};

// The usage-factor text of a check that has no finite positive usage
// factor (the check is not passed; the row is red).
inline constexpr const char* notpassedtext = "not passed";

// The red line of a calculation that stopped, as every calculator writes
// it: " Calculation not made - <reason> " (`subject` "Stiffener calculation"
// for a stiffener's).
std::string notmadeline(std::string_view reason, std::string_view subject = "Calculation");

// The verdict colours of a row.
inline constexpr std::int16_t passcolour = 2;  // green
inline constexpr std::int16_t failcolour = 4;  // red

// Writes a result row in place. The usage factor is formatted in its own
// precision with `pattern` and compared unrounded; a value equal to the
// limit passes. A usage factor that has no finite positive value
// (notpassed, or a negative value) never shows as a pass: the row is red
// and says so.
template <class T>
void setrow(ufline& row, std::string_view label, std::initializer_list<std::string_view> terms,
            T uf, double limit, std::string_view limittext, bool notpassed = false,
            const char* pattern = "0.00") {
  row.label.assign(label);
  // The terms are many short pieces: sized once, copied in place.
  std::size_t size = 0;
  for (std::string_view t : terms) size += t.size();
  row.terms.resize(size);
  char* out = row.terms.data();
  for (std::string_view t : terms) {
    for (char c : t) *out++ = c;
  }
  row.limittext.assign(limittext);
  if (notpassed || uf < 0) {
    row.uftext.assign(notpassedtext);
    row.colour = failcolour;
  } else {
    row.uftext.assign(fmttext(uf, pattern).view());
    row.colour = uf > limit ? failcolour : passcolour;
  }
}

// Draws the row from the current print position: label and terms, the
// usage factor bold in its colour, then the limit; the position is left on
// the row's line, behind the limit.
void printrow(surface& s, const ufline& row);

// The width of the row as printrow prints it in the current font.
double rowwidth(surface& s, const ufline& row);

// printrow, in a font made smaller (frame::shrinktofit) when the row would
// run past `right` from the current position; the font size is set back
// afterwards.
void printrow(surface& s, const ufline& row, double right);

}  // namespace frame
