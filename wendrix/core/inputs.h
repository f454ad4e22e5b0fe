// The 23 input boxes of the girder calculator's main window and the input
// echo, as plain procedures on the state object, so that what a box stores,
// shows, checks and asks for next is tested without a window.
//
// Every number box takes the frame's box road (frame/core/boxtable.h): the
// typed number is stored in single precision, shown again in the box's
// format, then checked; a value outside its range is stored all the same
// and brings a warning. Leaving a number box recalculates, also after a
// warning; leaving one of the four stress boxes first redraws the load
// sketch. The project and identification boxes store their text and never
// recalculate.
//
// The echo writes the whole case back after every recalculation in its own
// formats (which differ from the boxes' for l1, l2 and the yield stresses),
// selects the girder-end tab and the factor options, and enables the boxes
// the options give to the user.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/boxtable.h"
#include "wendrix/core/state.h"

namespace wendrix {

enum class box {
  ia1,
  ia2,
  ib,
  ib1,
  ibst,
  it,
  istas,
  isigx1,
  isigx2,
  isigy1,
  ip1,
  iproj,
  iident,
  iufb,
  ie,
  ifykp,
  ifyks,
  istkpc,
  istmpc,
  istksc,
  istmsc,
  istks,
  istms,
};
inline constexpr int boxcount = 23;

// What leaving a box redraws.
enum class sketch { none, loads };

using boxdef = frame::boxdef<state, sketch>;
using boxresult = frame::boxresult<sketch>;
using frame::road;

// Every box, in the order of the enum.
const std::vector<boxdef>& boxtable();
const boxdef& definition(box b);
const std::array<box, boxcount>& allboxes();
const char* boxname(box b);
// The box of a control name; false when the name is no box.
bool findbox(std::string_view name, box& b);

// One road of a box with the box's current text.
boxresult takebox(state& s, box b, const std::string& text, road r);

// The text of a box as the echo writes it (a number field that holds no
// value shows an empty text).
std::string echotext(const state& s, box b);

// What the echo sets besides the texts.
struct inputecho {
  std::vector<std::pair<box, std::string>> texts;  // every box, in echo order
  bool plateuser = false;  // the plate material is the user row: ifykp enabled and bold (else disabled)
  int tab = 0;             // 0 continuous, 1 sniped
  // The factor options of the tab shown, and the boxes they enable; the
  // other tab's boxes are left as they are.
  bool contno = false;     // continuous: "No" selected, istkpc, istmpc, istksc, istmsc enabled
  bool snipedno = false;   // sniped: "No" selected, istks, istms enabled
};

inputecho showinput(const state& s);

// The girder yield box after a case was opened: enabled and bold for the
// user row of the girder material table, disabled for a table row.
bool girderuser(const state& s);

const std::array<box, 4>& continuousboxes();
const std::array<box, 2>& snipedboxes();

// A number field without a value (an empty line of a case file) is held as
// NaN; its text is empty wherever it is shown.
std::string numbertext(double v, const char* pattern);
using girderchecks::novalue;

}  // namespace wendrix
