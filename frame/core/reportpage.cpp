/*
 * Report pieces are placed by measuring text in the surface's current font and then printing at
 * the computed column, so the font must be set before a piece is measured and stay the same until
 * it is printed. Values too wide for their room go through shrinktofit, whose returned size the
 * caller sets back. The date and time columns are measured once and then shared by the lines that
 * print them.
 */
#include "frame/core/reportpage.h"

#include <algorithm>

#include "frame/core/numerics.h"

namespace frame {

namespace {
// The date label's two forms: measured with three blanks, printed with two
// on the grid-column style.
constexpr const char* datemeasured = "Date:   ";
constexpr const char* dategrid = "Date:  ";
}  // namespace

std::string lowercasename(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string stamptime(const reportstamp& when) {
  return std::to_string(when.hour) + ":" + std::to_string(when.minute);
}

// With 80 columns and a margin of 4 the edge is 80 - 2 = 78.
double pageright(const printlayout& pl) { return pl.pagecols - 0.5 * pl.leftmargin; }

void printat(surface& p, double x, double y, std::string_view text) {
  p.moveto(x, y);
  p.print(text, true);
}

// The callback must measure in the surface's current font, since it is called again after each
// change of size. A text 30 wide at 10 points with room for 27 stops at 9 points if widths are
// proportional. Without positive room the size ends at 1 point, or stays as it was if already
// smaller.
double shrinktofit(surface& p, double room, const std::function<double()>& width) {
  const double size = p.font().size;
  while (p.font().size > 1 && width() > room) p.setfontsize(std::max(1.0, p.font().size - 0.5));
  // Text widths grow with the size: below a point the size that fits is
  // taken in proportion (a few steps, for metrics that round), so even a
  // number of hundreds of digits stands in its room.
  for (int step = 0; step < 8 && room > 0; ++step) {
    const double w = width();
    if (w <= room || w <= 0) break;
    // The factor 0.995 aims slightly below the room, so that rounding in the metrics does not
    // leave the text just too wide.
    p.setfontsize(p.font().size * room / w * 0.995);
  }
  return size;
}

void printwithin(surface& p, double left, double right, double y, std::string_view text, bool alignright) {
  const double room = right - left;
  double size = p.font().size;
  if (p.textwidth(text) > room) size = shrinktofit(p, room, [&] { return p.textwidth(text); });
  // The width is measured again here because the font may have shrunk; the old width would move
  // the right-aligned text off its edge.
  printat(p, alignright ? right - p.textwidth(text) : left, y, text);
  p.setfontsize(size);
}

void printfield(surface& p, double from, double edge, double y, std::string_view value, std::string_view unit,
                int blanks) {
  // Halves go to the even column: an edge of 20.5 becomes 20, and 21.5 becomes 22.
  printwithin(p, from + p.textwidth(" "), num::roundeven(edge), y, value, true);
  if (unit.empty() && blanks <= 0) return;
  // A negative count is taken as 0, as converting it to an unsigned size would ask for a huge
  // string.
  std::string rest(static_cast<std::size_t>(blanks < 0 ? 0 : blanks), ' ');
  rest.append(unit);
  p.print(rest, true);
}

void printheading(surface& p, double x, double y, std::string_view text) {
  p.setfontbold(true);
  p.setfontitalic(true);
  p.setfontunderline(true);
  printat(p, x, y, text);
  p.setfontbold(false);
  p.setfontitalic(false);
  p.setfontunderline(false);
}

void printcentred(surface& p, const printlayout& pl, double y, std::string_view text) {
  const double w = p.textwidth(text);
  // With 80 columns, a margin of 4 and a text 20 wide, x is 4 + (80 - 6 - 20) / 2 = 31, which
  // leaves 27 columns on either side up to the edge at 78.
  printat(p, pl.leftmargin + (pl.pagecols - 1.5 * pl.leftmargin - w) / 2, y, text);
}

void printrule(surface& p, const printlayout& pl, double y) {
  p.line(pl.leftmargin, y, pageright(pl), y);
}

void printtitleblock(surface& p, const printlayout& pl, calculator c, const titleplace& place) {
  const calculatorinfo& info = calculatordata(c);
  p.setdrawwidth(pl.drawwidth + 2);
  p.box(pl.leftmargin, place.top, pageright(pl), place.bottom);
  p.setfontsize(20);
  // Size and weight are set before the centring call, which measures in them.
  p.setfontbold(true);
  printcentred(p, pl, place.titleline, info.spacedtitle);
  p.setfontsize(pl.fontsize + 1);
  p.setfontbold(false);
  printcentred(p, pl, place.firstline, versiontext);
  printcentred(p, pl, place.firstline + 1, info.description);
  printcentred(p, pl, place.firstline + 2, ruletext);
  p.setdrawwidth(pl.drawwidth);
}

stampcolumns measurestamp(surface& p, double right, const reportstamp& when, stampstyle style) {
  stampcolumns at;
  at.style = style;
  const double joined = p.textwidth(std::string(datemeasured) + when.date);
  if (style == stampstyle::gridcolumn) {
    // With the right edge at 78 and a joined width of 15.3, the label goes to column 63 rather
    // than 62.7. The date follows the rounded label, so its end may miss the right edge slightly.
    at.label = num::roundeven(right - joined);
    at.value = at.label + p.textwidth(dategrid);
  } else {
    at.label = right - joined;
    at.value = right - p.textwidth(when.date);
  }
  return at;
}

void printdate(surface& p, const stampcolumns& at, double y, const reportstamp& when) {
  printat(p, at.label, y, at.style == stampstyle::gridcolumn ? dategrid : datemeasured);
  printat(p, at.value, y, when.date);
}

void printtime(surface& p, const stampcolumns& at, double y, const reportstamp& when) {
  printat(p, at.label, y, "Time:");
  printat(p, at.value, y, stamptime(when));
}

void printjobdata(surface& p, const printlayout& pl, const stampcolumns& stamp, const reportstamp& when,
                  std::string_view proj, std::string_view ident, const std::string& curfile) {
  const double m = pl.leftmargin;
  // One column serves all three values, set by the longest label so that none of them runs into
  // its value.
  const double xv = m + p.textwidth("Identification:") + 2;
  printat(p, m, 8.5, "Project: ");
  printat(p, xv, 8.5, proj);
  printdate(p, stamp, 8.5, when);
  printat(p, m, 9.5, "Identification:");
  printat(p, xv, 9.5, ident);
  printtime(p, stamp, 9.5, when);
  printat(p, m, 10.5, "Filename:");
  printat(p, xv, 10.5, lowercasename(curfile));
  printrule(p, pl, 12);
}

}  // namespace frame
