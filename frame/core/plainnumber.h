// Plain decimal numbers as the files and the number entry write them: an
// optional sign, digits with at most one point, an optional exponent
// ("-12.5E-3", ".8", "1E+05"). Never inf, nan or hexadecimal, which the
// standard readers would accept.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace frame {

// The length of the plain number at the start of `s`, 0 when `s` does not
// start with one. An exponent counts only when it has digits ("1e" is 1).
std::size_t plainnumberlength(std::string_view s);

enum class plainerror { none, notanumber, outofrange };

// Reads `s`, which must be one plain number as a whole. A magnitude too
// small for a double reads as 0; one too large is out of range.
plainerror readplain(std::string_view s, double& out);

}  // namespace frame
