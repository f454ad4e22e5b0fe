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

// Raised for text that holds no number (the empty text included) and for a
// number beyond the single-precision range, in both separator modes. The
// caller stores nothing and shows mismatchmessage.
class inputmismatch : public std::runtime_error {
 public:
  inputmismatch() : std::runtime_error(mismatchmessage) {}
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
num::single convnum(std::string& text, std::int16_t decimalcomma);
inline num::single convnum(std::string& text, const appstate& state) {
  return convnum(text, state.decimalcomma);
}

}  // namespace frame
