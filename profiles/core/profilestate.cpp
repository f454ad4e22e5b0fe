/*
 * Prepares what a calculator starts with: a new case's file name and report page, and its material
 * and profile tables.
 */
#include "profiles/core/profilestate.h"

namespace profiles {

void newfileandpage(profilestate& s, const pagemeasure& measure) {
  s.app.curfile = frame::newfilename;
  s.pl.fontsize = 11;
  s.pl.drawwidth = 4;
  s.pl.pagelines = 64;
  // Runs last so the measurement sees the settings above; calling an empty std::function would
  // throw.
  if (measure) measure(s.pl);
}

frame::neededtables readtables(profilestate& s) {
  return frame::readneededtables(s.app, {{frame::platetablefile, &s.matpl}, {frame::stiffenertablefile, &s.matst}});
}

std::vector<std::string> readprofiletables(profilestate& s) { return readproftables(s.app, s.tables); }

}  // namespace profiles
