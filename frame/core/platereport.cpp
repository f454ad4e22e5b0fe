/*
 * Places the report's texts, rules and plate sketch on the printer surface, turning text lines and
 * columns into coordinates. setup comes first: it lays the grid and measures h_, on which the
 * rules depend. rowcolumns then fixes the three columns that row reads. Widths are measured in the
 * font in force, so a font size set by one step carries over to the next. sketch replaces the
 * scale, so grid positions no longer hold after it.
 */
#include "frame/core/platereport.h"

#include <string>

#include "frame/core/numerics.h"
#include "frame/core/printjob.h"

namespace frame {

void platereportpage::setup() {
  reportpagesetup(pl_, p_, reportgrid::measured);
  // Measured only after the page scale is set, so that the height comes out in text lines.
  h_ = p_.textheight("P");
}

void platereportpage::endingat(double x, double line, std::string_view text) {
  at(x - p_.textwidth(text), line, text);
}

void platereportpage::centred(double a, double b, double line, std::string_view text) {
  // Between columns 10 and 30 a text 6 wide starts at 17; one wider than the span starts left of
  // a.
  at(a + ((b - a) - p_.textwidth(text)) / 2, line, text);
}

int platereportpage::wrapped(double x, double line, std::string_view text) {
  const double room = right() - x;
  int used = 0;
  std::string current;
  std::size_t i = 0;
  while (i < text.size()) {
    // The next word with the blanks before it.
    std::size_t j = i;
    while (j < text.size() && text[j] == ' ') ++j;
    while (j < text.size() && text[j] != ' ') ++j;
    const std::string candidate = current + std::string(text.substr(i, j - i));
    // Without the test for an empty line, a first word wider than the room would print a blank
    // line before itself.
    if (!current.empty() && p_.textwidth(candidate) > room) {
      at(x, line + used++, current);
      std::size_t k = i;
      while (k < j && text[k] == ' ') ++k;  // a new line starts with the word
      current = std::string(text.substr(k, j - k));
    } else {
      current = candidate;
    }
    i = j;
  }
  // Blanks at the end that no longer fit leave current empty, and no line is used for them; an
  // empty text gives 0.
  if (!current.empty()) at(x, line + used++, current);
  return used;
}

void platereportpage::titleblock(calculator c) {
  printtitleblock(p_, pl_, c, titleplace{2, 10, 3, 5});
  p_.setfontsize(pl_.fontsize - 1);
}

void platereportpage::jobdata(const std::string& proj, const std::string& ident,
                              const std::string& curfile, const reportstamp& when) {
  // Both values start behind the wider of the two labels, measured in the 10 pt that titleblock
  // leaves set.
  const double xv = lm() + p_.textwidth("Identification:") + 2;
  const stampcolumns stamp = measurestamp(p_, right(), when, stampstyle::rightedge);
  at(lm(), 12, "Project: ");
  at(xv, 12, proj);
  printdate(p_, stamp, 12, when);
  at(lm(), 13, "Identification:");
  at(xv, 13, ident);
  printtime(p_, stamp, 13, when);
  at(lm(), 14, "Filename:");
  at(xv, 14, lowercasename(curfile));
}

void platereportpage::heading(double line, const char* text) {
  p_.setfontsize(pl_.fontsize + 1);
  printheading(p_, lm(), line, text);
  p_.setfontsize(pl_.fontsize);
}

void platereportpage::rowcolumns(double symbolgap) {
  xs_ = lm() + p_.textwidth("Material yield stress:") + symbolgap;
  xe_ = xs_ + 8;
  xv_ = num::roundeven(xe_ + 17);
}

void platereportpage::row(double line, std::string_view label, std::string_view symbol,
                          std::string_view value, std::string_view unit) {
  if (!label.empty()) at(lm(), line, label);
  // The value's field begins where its "=" ends, or its label on a row
  // without a symbol.
  double from = lm();
  if (!symbol.empty()) {
    at(xs_, line, symbol);
    at(xe_, line, "=");
    // Read directly after the "=" is printed, while the pen still stands at its end.
    from = p_.currentx();
  } else if (!label.empty()) {
    from = lm() + p_.textwidth(label);
  }
  printfield(p_, from, xv_, line, value, unit, unit.empty() ? 0 : 2);
}

void platereportpage::cell(double from, double edge, double line, std::string_view text) {
  printwithin(p_, from + p_.textwidth(" "), edge, line, text, true);
}

void platereportpage::rule(double line, double x0, double x1) {
  p_.line(x0, ruley(line), x1, ruley(line));
}

void platereportpage::vertical(double x, double fromline, double toline) {
  p_.line(x, ruley(fromline), x, ruley(toline));
}

void platereportpage::sketch(int line, const std::function<void(surface&, double, double)>& draw) {
  p_.setfontsize(pl_.fontsize - 1);
  p_.scalebox(0, 300, 200, -300);
  pl_.sketchx = 30;
  pl_.sketchy = num::i16(300.0 * (pl_.pagelines - line) / pl_.pagelines);
  draw(p_, pl_.sketchx, pl_.sketchy);
}

}  // namespace frame
