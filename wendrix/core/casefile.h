// The girder case file (.wx): 45 values, one per line ending in CR LF, in a
// fixed order without a header; texts in double quotes, numbers with a
// decimal point whatever the locale, each in the precision of its field
// (whole numbers; single precision with up to 7 significant digits; double
// with up to 15; shortest form). A number field without a value (a factor
// never computed) is an empty line and reads back as no value; so is the
// inner corner radius ri, a single-precision field that may hold no value. The section
// properties but A, ey, ez, Iy and Iz and the results are not stored; the
// open road computes them again after reading.
//
//   1 proj  2 ident  3 platemat  4 stiffmat  5 proftype  6 hprow  7 lrow
//   8 trow  9 fbrow  10 sniped  11 contno  12 snipedno  13 ufb  14 fyp
//   15 fys  16 E  17 l1  18 l2  19 S  20 St  21 s  22 t  23 As  24 sigx1
//   25 sigx2  26 sigy1  27 p  28 A  29 H  30 B  31 tw  32 tf  33 c  34 r
//   35 ri  36 ey  37 ez  38 Iy  39 Iz  40 stksc  41 stkpc  42 stmsc
//   43 stmpc  44 stms  45 stks
#pragma once

#include <string>

#include "frame/core/casereader.h"
#include "wendrix/core/state.h"

namespace wendrix {

inline constexpr int casevalues = 45;
using frame::cantreadfile;
using frame::casefileerror;

// The file's text for the current case.
std::string casefiletext(const state& s);

// Writes the case to `path` through a temporary file and a rename, so an
// existing file is replaced only by a complete one; then `path` is the
// current file. Raises frame::fileerror when the file cannot be written;
// the current file then stays as it was.
void writeinput(state& s, const std::string& path);

// Reads the whole file into a copy of the case and takes it over only when
// it is sound: 45 values (whatever follows them is ignored), every number
// a number that fits its field (16-bit whole numbers, single precision), a profile type 0 to 8, the
// material rows inside their tables and the table row of a rolled profile
// inside its table. Then `path` is the current file; nothing is recomputed
// (the open road looks the yield stresses and the section properties up
// again and recalculates). Raises frame::fileerror (notfound: the file does
// not exist) or casefileerror naming the file and the value; the case is
// then unchanged.
void readinput(state& s, const std::string& path);

}  // namespace wendrix
