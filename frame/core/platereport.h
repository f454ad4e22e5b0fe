// What the two plate calculators share of their results and their printed
// report.
//
// The output labels: each calculator writes a fixed set of result labels
// after every calculation; a label has a caption and a background, which is
// either left as the window has it, white (passed), red (above its
// permissible value, or not passed) or "not computed" (the last
// calculation stopped, so the label shows no number at all).
//
// The report page: one page on a grid of text columns across and 64 text
// lines down, "arial" 11 as the base font. The columns are those measured
// at start-up on the default printer in the report's own font, as the
// system renders it (frame::ui::measuredefaultprinter: 20 times the paper
// width over the printed width of "SmGasdfghjklpoiuytre"), laid over the
// printable area. On that grid:
//   - the title box (lines 2 to 10, from the left margin lm to
//     pagecols - 0.5 lm, line width 6) with the spaced title (20 pt bold,
//     line 3), the version, the description and the rule text (12 pt,
//     lines 5 to 7), each centred in the box;
//   - the job data (10 pt): project, identification and the file name in
//     lower case on lines 12 to 14, the date and the time ending at the
//     right side of the title box;
//   - headings (12 pt, bold, italic, underlined) and rows (11 pt): a label
//     at lm, a symbol, "=" and a value that ends at a whole column, two
//     blanks and a unit;
//   - the plate sketch, in a second scale 200 wide and 300 high with y
//     upwards, with its origin at (30, the top of a given text line).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/core/calculators.h"
#include "frame/core/nocase.h"
#include "frame/core/printlayout.h"
#include "frame/core/reportpage.h"
#include "frame/core/surface.h"

namespace frame {

// ---------------------------------------------------------------------------
// Output labels

enum class labelback { keep, white, red, notcomputed };

struct outputlabel {
  const char* name = "";
  std::string caption;
  labelback back = labelback::keep;
};

template <int N>
struct labelgrid {
  std::array<outputlabel, N> labels{};
  bool computed = true;
  std::string why;  // when not computed: one line saying why
};

// The verdict of a usage factor against its permissible value: red when it
// is strictly above it, else white.
inline labelback verdict(double uf, double limit) {
  return uf > limit ? labelback::red : labelback::white;
}

// What the report prints for results of a calculation that stopped.
inline constexpr const char* notcalculatedtext = "not calculated";

// Why a plate case is no case, "" when it is one: a plate length l, a
// breadth s (`breadth` is what the calculator calls it: "plate breadth s"),
// a thickness t, a modulus E or a yield stress fyp that is zero or
// negative, the first of them in that order.
template <class In>
std::string platenocasereason(const In& in, std::string_view breadth) {
  nocase n;
  n.positive("plate length l", in.l);
  n.positive(breadth, in.s);
  n.positive("plate thickness t", in.t);
  n.positive("Young's modulus E", in.e);
  n.positive("yield stress fyp", in.fyp);
  return n.reason();
}

// ---------------------------------------------------------------------------
// The report page

class platereportpage {
 public:
  platereportpage(surface& page, printlayout& pl) : p_(page), pl_(pl) {}

  // The page set-up: fontsize 11, line width 4, 64 lines, the measured
  // columns, leftmargin 0.1 pagecols, the scale (0, 0)-(pagecols, 64) with
  // y down, line width 6; then h, the height of "P" in lines.
  void setup();
  // The title box and its four lines; then line width 4 and 10 pt.
  void titleblock(calculator c);
  // Lines 12 to 14 at 10 pt.
  void jobdata(const std::string& proj, const std::string& ident, const std::string& curfile,
               const reportstamp& when);
  // A heading at lm in 12 pt bold, italic and underlined; then 11 pt plain.
  void heading(double line, const char* text);
  // The row columns, measured in the font in force: the symbol column
  // lm + width of "Material yield stress:" + gap, "=" 8 further, and the
  // value edge 17 further, rounded to a whole column.
  void rowcolumns(double symbolgap);
  // A row: label at lm, symbol and "=" (when there is a symbol), the value
  // ending at the value edge and, when there is a unit, two blanks and the
  // unit in the same print. The value stands in its field from its "=" (or
  // its label) on: a wider one is printed smaller (printfield).
  void row(double line, std::string_view label, std::string_view symbol, std::string_view value,
           std::string_view unit = {});
  // A table cell: the text ending exactly at `edge`, in its field from
  // `from` (the rule or the cell before it) on, smaller when wider.
  void cell(double from, double edge, double line, std::string_view text);

  void at(double x, double line, std::string_view text) { printat(p_, x, line, text); }
  // Ending exactly at x (not rounded to a whole column).
  void endingat(double x, double line, std::string_view text);
  // Centred between columns a and b.
  void centred(double a, double b, double line, std::string_view text);
  // The text from column x on, broken at blanks onto as many lines as it
  // needs to end before the right edge (a word longer than the space stands
  // alone on its line); the number of lines used.
  int wrapped(double x, double line, std::string_view text);
  // A rule at line m lies just under the text of line m - 1.
  double ruley(double line) const { return line - (1 - h_); }
  void rule(double line, double x0, double x1);
  void vertical(double x, double fromline, double toline);

  // The sketch: 10 pt, the scale 0..200 across and 0..300 up, the origin
  // (30, the top of `line` in that scale, a whole number) in sketchx and
  // sketchy; then draw(page, sketchx, sketchy).
  void sketch(int line, const std::function<void(surface&, double, double)>& draw);

  double lm() const { return pl_.leftmargin; }
  double right() const { return pageright(pl_); }
  double symbolx() const { return xs_; }
  double equalsx() const { return xe_; }
  double valuex() const { return xv_; }
  surface& page() { return p_; }
  printlayout& layout() { return pl_; }

 private:
  surface& p_;
  printlayout& pl_;
  double h_ = 1;
  double xs_ = 0, xe_ = 0, xv_ = 0;
};

}  // namespace frame
