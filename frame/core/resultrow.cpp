#include "frame/core/resultrow.h"

#include "frame/core/reportpage.h"

namespace frame {

std::string notmadeline(std::string_view reason, std::string_view subject) {
  std::string line;
  line.reserve(subject.size() + reason.size() + 13);
  line.append(" ").append(subject).append(" not made - ").append(reason).append(" ");
  return line;
}

double rowwidth(surface& s, const ufline& row) {
  const bool bold = s.font().bold;
  s.setfontbold(false);
  double w = s.textwidth(row.label + row.terms) + s.textwidth(row.limittext);
  s.setfontbold(true);
  w += s.textwidth(row.uftext);
  s.setfontbold(bold);
  return w;
}

void printrow(surface& s, const ufline& row, double right) {
  const double size = shrinktofit(s, right - s.currentx(), [&] { return rowwidth(s, row); });
  printrow(s, row);
  s.setfontsize(size);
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
