// Number entry: the text of an input box to a single-precision number, so
// the engineer may type 2.5 or 2,5 whatever the system's setting is.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/numerics.h"

namespace frame {

// The warning every input handler shows for text that is no number.
inline constexpr const char* mismatchmessage = "Input string mismatch ";

// Raised for text that holds no number (the empty text included), in both
// separator modes. The caller stores nothing and shows mismatchmessage.
class inputmismatch : public std::runtime_error {
 public:
  inputmismatch() : std::runtime_error(mismatchmessage) {}
};

// Raised for a number beyond the single-precision range of the entry (1e39,
// -4e38, 1e400). It is a number, so the box road says that it does not fit
// and names the bound (boxtable.h); it derives from inputmismatch so that a
// reader without a message of its own for it still stores nothing.
class inputoverflow : public inputmismatch {
 public:
  explicit inputoverflow(bool negative) : negative_(negative) {}
  // Beyond the lower end (a negative number) rather than the upper.
  bool negative() const { return negative_; }

 private:
  bool negative_;
};

// Removes the leading blanks of `text`, turns every decimal mark typed into
// the one the system uses (a comma system: "." and "," become its separator;
// a point system: "," becomes "."), writes that normalised text back into
// `text` and reads it:
//   - decimal point: the leading number of the text; blanks, tabs and line
//     feeds anywhere are skipped, reading stops at the first character that
//     cannot continue the number (12abc gives 12, 1.5.3 gives 1.5);
//   - another separator: the whole text as the system's number settings
//     allow it (sign, digits, grouping, the separator, an exponent).
// Text that holds no number raises inputmismatch, a number beyond the
// single-precision range inputoverflow.
num::single convnum(std::string& text, std::int16_t decimalcomma);
inline num::single convnum(std::string& text, const appstate& state) {
  return convnum(text, state.decimalcomma);
}

}  // namespace frame
