/*
 * Tests a profile's type and then its four table rows, reporting a misfit through casereader::fail
 * with the value number and a reason. At most one row, that of the type's own table, gets the
 * strict test; the built-up and box types have none.
 */
#include "profiles/core/casechecks.h"

#include <string>

namespace profiles {

namespace {

void checkrow(const frame::casereader& r, int value, const char* what, const char* file, std::int16_t row,
              const proftable& table, bool used) {
  // A row of a table that is not in use only has to lie from 0 to maxrows - 1: with maxrows 50,
  // row 49 passes even if fewer rows were read.
  const bool inside = used ? table.hasrow(row) : (row >= 0 && row < table.maxrows);
  if (inside) return;
  std::string reason = "value " + std::to_string(value) + " (" + what + "): row " + std::to_string(row) +
                       (used ? " of the profile table " : " is outside the profile table ") + file;
  if (used) reason += table.last < 0 ? ", which holds no rows" : " does not exist";
  r.fail(reason);
}

}  // namespace

void checkprofile(const frame::casereader& r, profilevariant variant, const stiffprofile& pr,
                  const proftables& tables, int typevalue, int firstrowvalue) {
  if (!isproftype(variant, pr.proftype)) {
    r.fail("value " + std::to_string(typevalue) + " (profile type): " + std::to_string(pr.proftype) +
           (variant == profilevariant::halvex ? " is not one of 0 to 9" : " is not one of 0 to 8"));
  }
  namespace pt = proftypes;
  const int t = pr.proftype;
  const int v = firstrowvalue;
  checkrow(r, v, "HP table row", "hprof.dat", pr.hprow, tables.hprof, t == pt::hp);
  checkrow(r, v + 1, "L table row", "lprof.dat", pr.lrow, tables.lprof, t == pt::ltable);
  checkrow(r, v + 2, "T table row", "tprof.dat", pr.trow, tables.tprof, t == pt::ttable);
  checkrow(r, v + 3, "flat-bar table row", "fprof.dat", pr.fbrow, tables.fprof, t == pt::fbtable);
}

}  // namespace profiles
