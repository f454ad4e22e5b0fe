/*
 * A row's terms collect in a fixed buffer and move to a string once they outgrow it; writerow then
 * copies the texts into the row and picks the verdict colour. Printing and measuring walk the same
 * pieces in the same weights, which lets the fitting form of printrow shrink the font before
 * anything is drawn.
 */
#include "frame/core/resultrow.h"

#include <cstring>

#include "frame/core/reportpage.h"

namespace frame {

rowtext& rowtext::appendlong(std::string_view text) {
  // The first overflow takes over what the buffer holds; from then on the string is the whole text
  // and the buffer is no longer read.
  if (long_.empty()) long_.assign(buf_, size_);
  long_.append(text);
  return *this;
}

rowtext& rowtext::appendlong(const rownumber& n) {
  return appendlong(std::string_view(fmt(n.value, n.pattern.text(), loc_, n.significant)));
}

namespace {

// Copies n characters without a call: in overlapping moves of fixed size.
void copyshort(char* d, const char* s, std::size_t n) {
  // The last block is aligned to the end and may overlap the one before: 20 characters are copied
  // as 0 to 15 and 4 to 19, and 6 as 0 to 3 and 2 to 5.
  if (n >= 16) {
    for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
    std::memcpy(d + n - 16, s + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(d, s, 4);
    std::memcpy(d + n - 4, s + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) d[i] = s[i];
  }
}

// A row's text written into its string. Most texts keep their length from
// run to run (the labels and limits always): those overwrite the string's
// characters in place; another length is the string's own assignment.
void settext(std::string& s, std::string_view t) {
  if (s.size() == t.size() && t.size() <= 64) {
    copyshort(s.data(), t.data(), t.size());
  } else {
    s.assign(t);
  }
}

}  // namespace

namespace detail {

void writerow(ufline& row, std::string_view label, const rowtext& terms, const rownumber& uf,
              double limit, std::string_view limittext, bool notpassed) {
  settext(row.label, label);
  settext(row.terms, terms.view());
  settext(row.limittext, limittext);
  if (notpassed || uf.value < 0) {
    settext(row.uftext, notpassedtext);
    row.colour = failcolour;
    return;
  }
  const numberlocale& loc = currentnumberlocale();
  char text[numroom];
  if (const char* e = putnumber(text, uf.value, uf.pattern, uf.significant, loc)) {
    settext(row.uftext, std::string_view(text, static_cast<std::size_t>(e - text)));
  } else {
    row.uftext = fmt(uf.value, uf.pattern.text(), loc, uf.significant);
  }
  // The unrounded value decides, so with a limit of 1 a factor of 1.004 is red even where two
  // decimals show 1.00.
  row.colour = uf.value > limit ? failcolour : passcolour;
}

}  // namespace detail

std::string notmadeline(std::string_view reason, std::string_view subject) {
  std::string line;
  line.reserve(subject.size() + reason.size() + 13);
  line.append(" ").append(subject).append(" not made - ").append(reason).append(" ");
  return line;
}

double rowwidth(surface& s, const ufline& row) {
  // The weight is put back because shrinktofit calls this repeatedly before the row is printed.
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

// The label prints in the caller's weight, which must be normal to match rowwidth; afterwards bold
// is off and the colour is 0.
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
