// The shipped rolled-profile tables for the batch tests and benchmark,
// read the way the table files are laid out: the next `columns` numbers
// are a row.
#pragma once

#include <string>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "profiles/core/proftables.h"

namespace batchtest {

inline void readtable(const std::string& dir, const std::string& name,
                      profiles::proftable& table) {
  frame::freelistreader rd(frame::readfile(frame::joinpath(dir, name)), name);
  int n = 0;
  while (!rd.eof()) {
    for (int c = 1; c <= table.columns; ++c) {
      table.rows[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)] = rd.single();
    }
    ++n;
  }
  table.last = static_cast<std::int16_t>(n - 1);
}

inline profiles::proftables shippedtables(const std::string& dir) {
  profiles::proftables t;
  readtable(dir, "hprof.dat", t.hprof);
  readtable(dir, "lprof.dat", t.lprof);
  readtable(dir, "tprof.dat", t.tprof);
  readtable(dir, "fprof.dat", t.fprof);
  return t;
}

}  // namespace batchtest
