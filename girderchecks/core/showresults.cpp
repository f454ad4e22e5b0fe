#include "girderchecks/core/showresults.h"

#include "frame/core/numfmt.h"
#include "frame/core/resultrow.h"
#include "panelchecks/core/showresults.h"

namespace girderchecks {

using frame::fmt;
using frame::printrow;

namespace {

// The title line of a failure case at the current position, then its two
// rows, 1.2 and 1 lines further down; y is left at the second row.
void printcase(frame::surface& s, double x, double& y, double right, const char* title,
               const std::string& se, const ufline& first, const ufline& second) {
  s.setfontunderline(true);
  panelchecks::casetitle(s, title, se);
  y += 1.2;
  s.moveto(x, y);
  printrow(s, first, right);
  y += 1;
  s.moveto(x, y);
  printrow(s, second, right);
}

}  // namespace

std::string notmademessage(const girderfault& fault) {
  return frame::notmadeline(fault.reason);
}

std::string notpositivemessage(const girderresults& r) {
  const bool plate = r.sepnotpositive;
  const std::string se = plate ? fmt(r.sep, "0.0") : fmt(r.seg, "0.0");
  return std::string(" Effective plate width se = ") + se + " mm is not positive (" +
         (plate ? "plate" : "girder") + " induced failure) - girder calculation not made ";
}

void showresults(frame::surface& s, double& y, double x, std::int16_t mode,
                 const girderresults& r, double right) {
  if (mode == 0) s.cls();
  const double end = y + 7.4;
  panelchecks::heading(s, x, y, "RESULTS:");
  y += 1.5;
  s.moveto(x, y);
  if (r.fault.step != 0 || r.sepnotpositive || r.segnotpositive) {
    // No row of these inputs exists; none of other inputs is shown.
    panelchecks::redline(s, r.fault.step != 0 ? notmademessage(r.fault) : notpositivemessage(r), right);
    y = end;
    return;
  }
  printcase(s, x, y, right, "Plate induced failure:", fmt(r.sep, "0.0"), r.rows[0], r.rows[1]);
  y += 1.5;
  s.moveto(x, y);
  printcase(s, x, y, right, "Girder induced failure:", fmt(r.seg, "0.0"), r.rows[2], r.rows[3]);
}

}  // namespace girderchecks
