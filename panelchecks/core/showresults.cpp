/*
 * Draws the stored results of a panelcase as text and calculates no check itself. The caller's y
 * serves as the line cursor: it is advanced first, then moveto places the next row. A fault or
 * flag ends the drawing early with one red line, leaving y there. Font changes persist on the
 * surface, so the helpers switch them back.
 */
#include "panelchecks/core/showresults.h"

#include "frame/core/numfmt.h"
#include "frame/core/reportpage.h"
#include "frame/core/resultrow.h"

namespace panelchecks {

void heading(frame::surface& s, double x, double y, const char* text) {
  s.moveto(x, y);
  s.setfontunderline(true);
  s.setfontbold(true);
  s.print(text);
  s.setfontunderline(false);
  s.setfontbold(false);
}

using frame::printrow;

void casetitle(frame::surface& s, const char* title, const std::string& se) {
  s.print(title, true);
  s.setfontunderline(false);
  s.print(" se = " + se + " mm");
}

void redline(frame::surface& s, const std::string& text, double right) {
  s.setfontunderline(false);
  s.setfontbold(true);
  // Bold is set before measuring, because it affects the text width; the returned size is restored
  // below.
  const double size = frame::shrinktofit(s, right - s.currentx(), [&] { return s.textwidth(text); });
  s.setforecolor(4);
  s.print(text);
  s.setforecolor(0);
  s.setfontbold(false);
  s.setfontsize(size);
}

std::string notmademessage(const calcfault& fault) {
  return frame::notmadeline(fault.reason, fault.step >= 5 ? "Stiffener calculation" : "Calculation");
}

void showresults(frame::surface& s, double& y, double x, std::int16_t mode,
                 const panelcase& pc, double right) {
  if (mode == 0) s.cls();
  heading(s, x, y, "PLATE CONTROL:");
  y += 1.1;
  if (pc.fault.step != 0 && pc.fault.step < 5) {
    // No plate result of these inputs exists; none of other inputs is shown.
    s.moveto(x, y);
    redline(s, notmademessage(pc.fault), right);
    return;
  }
  for (int i = 1; i <= 2; ++i) {
    s.moveto(x, y);
    printrow(s, pc.plate.buckrow[i], right);
    y += 1;
    // latrow survives runs without pressure, so this test keeps an old row from showing.
    if (pc.input.p != 0) {
      s.moveto(x, y);
      printrow(s, pc.plate.latrow[i], right);
      y += 1;
    }
  }
  // From y = 0.3 without pressure, the rows fall at 1.4 and 2.4 and this heading at 3.9.
  y += 0.5;
  heading(s, x, y, "STIFFENER CONTROL:");
  y += 1.1;
  s.moveto(x, y);
  s.setfontunderline(true);
  const calcflags& f = pc.flags;
  // Flags are tested before the fault, so a flag's message wins when both are set.
  if (f.cyerr || f.ctauerr || f.seerr != 0) {
    redline(s, f.cyerr ? cyerrmessage : f.ctauerr ? ctauerrmessage : seerrmessage, right);
    return;
  }
  if (pc.fault.step != 0) {
    redline(s, notmademessage(pc.fault), right);
    return;
  }
  casetitle(s, "Plate induced failure:", frame::fmt(pc.plind.se, "0.0"));
  y += 1;
  s.moveto(x, y);
  printrow(s, pc.plindrowp, right);
  y += 1;
  s.moveto(x, y);
  printrow(s, pc.plindrows, right);
  y += 1.2;
  s.moveto(x, y);
  s.setfontunderline(true);
  casetitle(s, "Stiffener induced failure:", frame::fmt(static_cast<float>(pc.stind.se), "0.0"));
  y += 1;
  s.moveto(x, y);
  printrow(s, pc.stindrows, right);
  y += 1;
  s.moveto(x, y);
  printrow(s, pc.stindrowp, right);
}

}  // namespace panelchecks
