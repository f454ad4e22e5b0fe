/*
 * Names the window, resets the case while keeping its yield stress, and loads the material table.
 */
#include "obrin2/core/state.h"

namespace obrin2 {

std::string caption(const state& s) { return captionprefix + s.app.curfile; }

void setdefaults(state& s, const pagemeasure& measure) {
  s.app.curfile = frame::newfilename;
  const std::int16_t fyp = s.in.fyp;
  s.in = plateinput{};
  s.in.fyp = fyp;
  s.pl.fontsize = 11;
  s.pl.drawwidth = 4;
  s.pl.pagelines = 64;
  if (measure) measure(s.pl);
}

std::string readtable(state& s) {
  std::string message = frame::readmatfile(s.app, s.matpl);
  // Runs whatever readmatfile reported; the message is already held and is returned afterwards.
  frame::getfyk(s.matpl, s.in.platemat, s.in.t, s.in.fyp);
  return message;
}

}  // namespace obrin2
