// The case file (.hvx): 46 values, one per line ending in CR LF, in a fixed
// order without a header; texts in double quotes, numbers with a decimal
// point whatever the locale, each in the precision of its field (whole
// numbers, single precision with up to 7 significant digits, double with
// up to 15, shortest form). Derived values (ssum, the stress distribution,
// the section properties but the area, the results) are not stored; the
// reader sets ssum = s1 + s2, the caller recomputes the rest after reading.
// A recommended lt, k or m that the last recalculation did not compute (a
// flag or a fault stopped the stiffener check) is written as 0: it is no
// valid value, it reads back, and the next run that makes the check
// replaces it.
//
//   1 proj  2 ident  3 platemat  4 stiffmat  5 uls  6 sniped  7 contno
//   8 snipedno  9 ltrecno  10 proftype  11 hprow  12 lrow  13 trow
//   14 fbrow  15 ufb  16 fyp  17 fys  18 e  19 l  20 s1  21 s2  22 lt
//   23 lv1  24 lv2  25 lg  26 t  27 sigx1  28 sigx2  29 sigy1  30 sigy3
//   31 tau  32 p  33 A (for HP the table area)  34 H  35 B  36 tw  37 tf
//   38 c  39 r  40 ri  41 stksc  42 stkpc  43 stmsc  44 stmpc  45 stms
//   46 stks
#pragma once

#include <string>

#include "frame/core/casereader.h"
#include "halvex/core/state.h"

namespace halvex {

inline constexpr int casevalues = 46;
using frame::cantreadfile;
using frame::cantsavefile;

// The file's text for the current case.
std::string casefiletext(const state& s);

using frame::casefileerror;

// Writes the case to `path` through a temporary file and a rename, so an
// existing file is replaced only by a complete one; then `path` is the
// current file. Raises frame::fileerror when the file cannot be written,
// and the current file stays as it was.
void writeinput(state& s, const std::string& path);

// Reads the whole file into a temporary case and takes it over only when
// it is sound: 46 values (whatever follows them is ignored), every number
// a number that fits its field (16-bit whole numbers, single precision), a profile type 0 to 9, the
// material rows inside their tables, the table row of a rolled profile
// inside its table and the other table rows inside the tables' row limits,
// s1 + s2 within its single-precision field ssum.
// Then `path` is the current file and the fields of the file hold its
// values; nothing else is recomputed (see followcase, recalculate).
// Raises frame::fileerror (notfound: the file does not exist) or
// casefileerror; the case is then unchanged.
void readinput(state& s, const std::string& path);

}  // namespace halvex
