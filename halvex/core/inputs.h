// The 23 input boxes of the main window and the input echo, as plain
// procedures on the state object, so that what a box stores, shows, checks
// and asks for next is tested without a window.
//
// Every numeric box runs one sequence on Enter and on leaving:
//   1. the box's text is read by the frame's number entry (either decimal
//      separator) and stored in its field as a single-precision number;
//      text that is no number (possible with a decimal comma) stores
//      nothing and brings "Input string mismatch ";
//   2. the field is shown again in the box's format;
//   3. the spacing boxes keep ssum = s1 + s2 (a sum that does not fit a
//      single-precision field leaves it as it was); the plate-thickness box looks
//      the plate yield stress up again for the new thickness;
//   4. the checks, in order: the first failing one gives its message (the
//      Enter and the leaving messages differ for some boxes); the value
//      stays stored;
//   5. Enter moves on to the next control of the chain after a good value;
//      leaving redraws the sketch of the box (span: plate fields; normal
//      stresses and pressure: loads), corrects lv to the span (span box)
//      and recalculates, also after a failed check.
// The project and identification boxes store their text (without double
// quotes and line breaks, which a case file cannot hold) and never
// recalculate.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/boxtable.h"
#include "halvex/core/state.h"

namespace halvex {

enum class box {
  iproj,
  iident,
  iufb,
  ia,
  ilg,
  it,
  ib1,
  ib2,
  iav1,
  iav2,
  ilt,
  isigx1,
  isigx2,
  isigy1,
  isigy3,
  itau1,
  ip1,
  istks,
  istms,
  istkpc,
  istmpc,
  istksc,
  istmsc,
};
inline constexpr int boxcount = 23;

// Every box, in the order of the input echo.
const std::array<box, boxcount>& allboxes();

// The control name of a box ("iufb"; the spacing and distance arrays
// "ib1", "ib2", "iav1", "iav2").
const char* boxname(box b);
// The box of a control name; false when the name is no box.
bool findbox(std::string_view name, box& b);

// The box's field shown in its format ("#0.00" for the basic usage
// factor, ...), or the text itself for project and identification.
std::string boxtext(const state& s, box b);

using road = frame::road;
enum class sketch { none, platefield, loads };

struct boxoutcome {
  // The text was no number: nothing was stored, nothing else happens.
  bool mismatch = false;
  // A value that does not fit (a spacing whose sum with the other does not
  // fit the sum's field): nothing was stored, the box keeps its text,
  // `warning` says why and the focus goes back; nothing else happens.
  bool overflow = false;
  // The box's new text (numeric boxes), to be written into the box.
  bool rewrite = false;
  std::string text;
  // The first failing check's message, "" when the value passed.
  std::string warning;
  bool information = false;  // the message's icon: information, else exclamation
  // Enter after a good value: the name of the control that gets the focus.
  std::string next;
  // Leaving: the sketch to redraw, the distance boxes whose value the span
  // box corrected, and whether the recalculation runs.
  sketch redraw = sketch::none;
  std::array<bool, 3> lvcorrected{};  // index 1 and 2
  bool recalc = false;
};

// One road of a box with the box's current text.
boxoutcome takebox(state& s, box b, const std::string& text, road r);

// The input echo: what the main window shows after every recalculation.
struct inputecho {
  std::vector<std::pair<box, std::string>> texts;  // every box, in echo order
  bool opuls = false;       // the ULS option selected (else SLS)
  bool ltrecno = false;     // "No" beside "Recommended lt:" (ilt enabled)
  int tab = 0;              // 0 continuous, 1 sniped
  bool contno = false;      // continuous: "No" selected, its four boxes enabled
  bool snipedno = false;    // sniped: "No" selected, its two boxes enabled
};

inputecho showinput(const state& s);

// The boxes an option enables: the four continuous k and m boxes, the two
// sniped ones.
const std::array<box, 4>& continuousboxes();
const std::array<box, 2>& snipedboxes();

}  // namespace halvex
