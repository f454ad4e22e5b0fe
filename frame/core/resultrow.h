// The usage-factor result row that every calculator's results panel and
// report show: the formula with its values in normal weight, the usage
// factor in bold in its verdict colour, then the limit. A row is written in
// place (its strings keep their storage from run to run) and drawn on any
// surface.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/core/numfmt.h"
#include "frame/core/surface.h"

namespace frame {

// One usage-factor result row: the formula and its values in normal
// weight, the usage factor in bold in `colour` (2 green, 4 red), the limit.
struct ufline {
  std::string label;
  std::string terms;
  std::string uftext;
  std::string limittext;
  std::int16_t colour = 0;
};

// The usage-factor text of a check that has no finite positive usage
// factor (the check is not passed; the row is red).
inline constexpr const char* notpassedtext = "not passed";

// The red line of a calculation that stopped, as every calculator writes
// it: " Calculation not made - <reason> " (`subject` "Stiffener calculation"
// for a stiffener's).
std::string notmadeline(std::string_view reason, std::string_view subject = "Calculation");

// The verdict colours of a row.
inline constexpr std::int16_t passcolour = 2;  // green
inline constexpr std::int16_t failcolour = 4;  // red

// A number of a row's terms: shown as fmt shows it in its own precision.
struct rownumber {
  double value;
  const numpattern& pattern;
  int significant;
};
inline rownumber shown(double value, const numpattern& pattern) {
  return {value, pattern, doubledigits};
}
inline rownumber shown(float value, const numpattern& pattern) {
  return {static_cast<double>(value), pattern, singledigits};
}

// The terms of a row built in place: texts and numbers written one after
// the other into a buffer of its own, each number formatted straight into
// it; setrow then copies the whole into the row's string at once, into the
// storage the string keeps from run to run. A text longer than the buffer
// (a huge value) is built in a string of its own instead.
//   setrow(row, label, rowtext() << shown(siga, onedecimal) << "/" << ..., ...)
class rowtext {
 public:
  rowtext() = default;
  // The terms as given pieces of text.
  rowtext(std::initializer_list<std::string_view> pieces) {
    for (std::string_view p : pieces) *this << p;
  }
  rowtext(const rowtext&) = delete;
  rowtext& operator=(const rowtext&) = delete;

  rowtext& operator<<(std::string_view text) {
    if (long_.empty() && size_ + text.size() <= sizeof buf_) {
      std::memcpy(buf_ + size_, text.data(), text.size());
      size_ += text.size();
    } else {
      appendlong(text);
    }
    return *this;
  }
  rowtext& operator<<(const rownumber& n) {
    if (long_.empty() && size_ + numroom <= sizeof buf_) {
      if (char* e = putnumber(buf_ + size_, n.value, n.pattern, n.significant, loc_)) {
        size_ = static_cast<std::size_t>(e - buf_);
        return *this;
      }
    }
    return appendlong(n);
  }

  // A number formatted beforehand, where it stands in several places.
  rowtext& operator<<(const numtext& t) {
    if (long_.empty() && size_ + numroom <= sizeof buf_) {
      if (char* e = t.putto(buf_ + size_)) {
        size_ = static_cast<std::size_t>(e - buf_);
        return *this;
      }
    }
    return *this << t.view();
  }

  std::string_view view() const {
    return long_.empty() ? std::string_view(buf_, size_) : std::string_view(long_);
  }

 private:
  rowtext& appendlong(std::string_view text);
  rowtext& appendlong(const rownumber& n);

  const numberlocale& loc_ = currentnumberlocale();
  char buf_[240];
  std::size_t size_ = 0;
  std::string long_;  // the whole text, once it does not fit the buffer
};

namespace detail {
// setrow without the type: the usage factor with the significant digits of
// its own type.
void writerow(ufline& row, std::string_view label, const rowtext& terms, const rownumber& uf,
              double limit, std::string_view limittext, bool notpassed);
}  // namespace detail

// Writes a result row in place, each text built once and copied into the
// storage the row's strings keep from run to run. The usage factor is
// formatted in its own precision with `pattern` and compared unrounded; a
// value equal to the limit passes. A usage factor that has no finite
// positive value (notpassed, or a negative value) never shows as a pass:
// the row is red and says so.
template <class T>
  requires std::same_as<T, float> || std::same_as<T, double>
void setrow(ufline& row, std::string_view label, const rowtext& terms, T uf, double limit,
            std::string_view limittext, bool notpassed = false,
            const numpattern& pattern = twodecimals) {
  // A single compares with the limit and with 0 as its value in double.
  detail::writerow(row, label, terms, shown(uf, pattern), limit, limittext, notpassed);
}

// Draws the row from the current print position: label and terms, the
// usage factor bold in its colour, then the limit; the position is left on
// the row's line, behind the limit.
void printrow(surface& s, const ufline& row);

// The width of the row as printrow prints it in the current font.
double rowwidth(surface& s, const ufline& row);

// printrow, in a font made smaller (frame::shrinktofit) when the row would
// run past `right` from the current position; the font size is set back
// afterwards.
void printrow(surface& s, const ufline& row, double right);

}  // namespace frame
