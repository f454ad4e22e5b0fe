// The rolled-profile tables: HP bulb profiles, L, T and flat bars, read
// once at start-up from plain text files in the program folder.
//
// A row holds the numbers of one profile in file order:
//   hprof  H, tw, c, r, A  (at most 46 rows)
//   lprof  H, B, tw, tf    (at most 21 rows)
//   tprof  H, B, tw, tf    (at most 21 rows)
//   fprof  H, tw           (at most 21 rows)
// rows[row][column] with columns from 1; `last` is the index of the last row
// read (-1 for an empty table).
#pragma once

#include <array>
#include <cstdint>

namespace profiles {

struct proftable {
  static constexpr int capacity = 46;
  int columns = 0;  // numbers per row
  int maxrows = 0;  // the table's row limit
  std::array<std::array<float, 6>, capacity> rows{};
  std::int16_t last = -1;

  // True when `row` names a row that was read.
  bool hasrow(int row) const { return row >= 0 && row <= last; }
};

inline proftable makeproftable(int columns, int maxrows) {
  proftable t;
  t.columns = columns;
  t.maxrows = maxrows;
  return t;
}

// The four tables of a program.
struct proftables {
  proftable hprof = makeproftable(5, 46);
  proftable lprof = makeproftable(4, 21);
  proftable tprof = makeproftable(4, 21);
  proftable fprof = makeproftable(2, 21);
};

}  // namespace profiles
