#include "frame/core/resultrow.h"

namespace frame {

void printrow(surface& s, const ufline& row) {
  s.print(row.label + row.terms, true);
  s.setfontbold(true);
  s.setforecolor(row.colour);
  s.print(row.uftext, true);
  s.setforecolor(0);
  s.setfontbold(false);
  s.print(row.limittext, true);
}

}  // namespace frame
