#include "frame/core/resultrow.h"

namespace frame {

std::string notmadeline(std::string_view reason, std::string_view subject) {
  std::string line;
  line.reserve(subject.size() + reason.size() + 13);
  line.append(" ").append(subject).append(" not made - ").append(reason).append(" ");
  return line;
}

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
