// The case file (.ob2): 11 values, one per line ending in CR LF, in the
// order of the plate case, without a header:
//   1 proj  2 ident  3 platemat  4 fyp  5 e  6 ufb  7 uls  8 l  9 s  10 t
//   11 sigx
// Texts in double quotes; numbers with a point whatever the locale, whole
// numbers as their digits, single-precision values in their shortest form
// with up to 7 significant digits and without the zero before the point
// (0.6 is written .6, -0.5 is written -.5).
#pragma once

#include <string>

#include "frame/core/casefields.h"
#include "obrin2/core/state.h"

namespace obrin2 {

inline constexpr int casevalues = 11;
inline constexpr const char* caseextension = "ob2";

// The file's text for the case.
std::string casefiletext(const plateinput& in);

// Writes the case to `path` through a temporary file and a rename, so an
// existing file is replaced only by a complete one; then `path` is the
// current file. Raises frame::fileerror when the file cannot be written
// (and for a value that is not finite); the current file stays as it was.
void writeinput(state& s, const std::string& path);

// Reads the whole file and takes it over only when it is sound: 11 values
// (whatever follows them is ignored), each fitting its field (16-bit and
// 32-bit whole numbers, single precision), the material row one of the
// table's rows. Then `path` is the current file. Raises frame::fileerror
// (notfound: no such file) or frame::casefileerror, naming the file and the
// value; the case and the current file are then unchanged. The caller
// recalculates and shows the case.
void readinput(state& s, const std::string& path);

}  // namespace obrin2
