// The case file (.ob1): the 16 values of the plate case, one per line
// ending in CR LF, in record order without a header:
//   1 proj  2 ident  3 platemat  4 fyp  5 e  6 ufb  7 uls  8 l  9 s  10 t
//   11 sigx1  12 sigx2  13 sigy1  14 sigy3  15 tau  16 p
// Texts in double quotes (a double quote or line break inside a text cannot
// be stored and is left out); numbers in their shortest form with a decimal
// point whatever the locale (single precision up to 7 significant digits,
// .6 for 0.6). The reader also takes values separated by commas; a number
// read into a 16-bit or 32-bit field is rounded to the nearest whole
// number, halves to even.
#pragma once

#include <string>

#include "frame/core/casereader.h"
#include "obrin1/core/plate.h"

namespace obrin1 {

inline constexpr int casevalues = 16;
inline constexpr const char* caseextension = "ob1";

// The file's text for a case.
std::string casefiletext(const plateinput& in);

// Writes the case through a temporary file and a rename (an existing file
// is replaced only by a complete one); then `path` is the current file.
// Raises frame::fileerror when the file cannot be written; the current
// file then stays as it was.
void writeinput(state& s, const std::string& path);

// Reads the whole file and takes it over only when it is sound: 16 values
// (whatever follows them is ignored), a text where a text is due, every
// number a number that fits its field, the material row one of the table's
// rows. Then `path` is the current file; nothing is recomputed (the caller
// runs calcplate). Raises frame::fileerror (notfound: no such file) or
// frame::casefileerror (naming the file and the value); the case and the
// current file are then unchanged.
void readinput(state& s, const std::string& path);

}  // namespace obrin1
