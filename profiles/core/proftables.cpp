/*
 * Loads the rolled-profile tables from text files and turns their rows into list entries, profile
 * dimensions and dialog labels. Each table is read into a local copy and handed over only when the
 * whole file was good, so the other functions see a full table or an empty one. Picking a row goes
 * through the profile: its selected-row field is set first, then applyrow copies that row's
 * numbers into the dimensions and returns the labels to show. Every access by a selected row is
 * guarded by hasrow, which makes an empty table or a stale index harmless.
 */
#include "profiles/core/proftables.h"

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/mattable.h"
#include "frame/core/numfmt.h"
#include "profiles/core/profile.h"

namespace profiles {

// The pointer leads into the set itself, so it holds only while the set lives and is not changed.
// With duplicate names the first one wins.
const shownlabel* findlabel(const labelset& set, const std::string& name) {
  for (const shownlabel& l : set) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

// A missing label and a label with empty text both give ""; use findlabel to tell them apart.
std::string labeltext(const labelset& set, const std::string& name) {
  const shownlabel* l = findlabel(set, name);
  return l != nullptr ? l->text : std::string();
}

std::string readproftable(const std::string& path, proftable& table) {
  proftable read = makeproftable(table.columns, table.maxrows);
  // Emptied before the file is touched, so each early return below leaves no rows from an earlier
  // read. Columns and row limit are carried over.
  table = read;
  std::string content;
  try {
    content = frame::readfile(path);
  } catch (const frame::fileerror& e) {
    if (e.what_kind() == frame::fileerror::kind::notfound) return frame::cantfindfile + path;
    return "can't read profile table - " + path + " (" + e.what() + ")";
  }
  // The smaller of the two limits also keeps the row index inside the fixed array, whatever
  // maxrows says.
  const int limit = read.maxrows < proftable::capacity ? read.maxrows : proftable::capacity;
  frame::freelistreader in(std::move(content), path);
  // Declared outside the try because the catch block names the row that failed.
  int row = 0;
  try {
    // The end of the file is tested before each row only: a file that ends
    // inside a row is damaged.
    for (; !in.eof(); ++row) {
      // Tested before the row is stored: with a limit of 21, rows 0 to 20 are read, and anything
      // left after them refuses the table.
      if (row >= limit) {
        return "Profile table " + path + " holds more than " + std::to_string(limit) +
               " rows; the table is not used";
      }
      auto& r = read.rows[static_cast<std::size_t>(row)];
      // Columns count from 1, so five numbers fill cells 1 to 5 of the six and cell 0 stays
      // unused.
      for (int k = 1; k <= read.columns; ++k) r[static_cast<std::size_t>(k)] = in.single();
    }
  } catch (const frame::readerror& e) {
    // The row index counts from 0, the message from 1. An empty value in the error is reported as
    // the file ending inside the row.
    return "Profile table " + path + ", row " + std::to_string(row + 1) + " is not " +
           std::to_string(read.columns) + " numbers (line " + std::to_string(e.line()) +
           (e.value().empty() ? std::string(": the file ends inside the row")
                              : ": \"" + e.value() + "\"") +
           "); the table is not used";
  }
  // After the loop row equals the number of rows read: 21 rows give last = 20, and an empty file
  // gives -1, which is an empty table and no error.
  read.last = static_cast<std::int16_t>(row - 1);
  table = read;
  return "";
}

namespace {

std::string readfromfolder(const frame::appstate& state, const char* file, proftable& table) {
  return readproftable(frame::joinpath(state.apppath, file), table);
}

// Does no range check: callers keep row within 0 to last and column within 1 to the table's
// columns.
float cell(const proftable& t, int row, int column) {
  return t.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// "prefix" and the row's first `count` numbers joined by "x".
listfill fill(const proftable& t, int selected, const char* prefix, int count) {
  listfill f;
  // An empty table has last = -1, so the loop does not run and the list stays empty.
  for (int i = 0; i <= t.last; ++i) {
    std::string item = prefix;
    for (int k = 1; k <= count; ++k) {
      if (k > 1) item += "x";
      item += frame::listnumber(cell(t, i, k));
    }
    f.items.push_back(std::move(item));
  }
  f.selected = t.hasrow(selected) ? selected : -1;
  return f;
}

shownlabel dimension(const char* name, double value, const char* pattern) {
  return {name, frame::fmt(value, pattern), whiteback};
}

// L and T rows have the same columns and labels.
std::optional<labelset> applyflanged(const proftable& t, int row, stiffprofile& p) {
  // Tested before any assignment, so a refused row leaves the profile as it was.
  if (!t.hasrow(row)) return std::nullopt;
  p.h = cell(t, row, 1);
  p.b = cell(t, row, 2);
  p.tw = cell(t, row, 3);
  p.tf = cell(t, row, 4);
  return labelset{dimension("sth", p.h, "##0"), dimension("stb", p.b, "##0"),
                  dimension("sttw", p.tw, "##0.0"), dimension("sttf", p.tf, "##0.0")};
}

}  // namespace

std::string readhprof(const frame::appstate& state, proftable& hprof) {
  return readfromfolder(state, hproffile, hprof);
}
std::string readlprof(const frame::appstate& state, proftable& lprof) {
  return readfromfolder(state, lproffile, lprof);
}
std::string readtprof(const frame::appstate& state, proftable& tprof) {
  return readfromfolder(state, tproffile, tprof);
}
std::string readfprof(const frame::appstate& state, proftable& fprof) {
  return readfromfolder(state, fproffile, fprof);
}

std::vector<std::string> readproftables(const frame::appstate& state, proftables& tables) {
  std::vector<std::string> messages;
  // A braced list is evaluated left to right, which fixes the reading order and the message order.
  // All four reads run even when one fails. The loop variable is a copy, so it can be moved from.
  for (std::string m : {readhprof(state, tables.hprof), readlprof(state, tables.lprof),
                        readtprof(state, tables.tprof), readfprof(state, tables.fprof)}) {
    if (!m.empty()) messages.push_back(std::move(m));
  }
  return messages;
}

listfill fillhpcombo(const proftable& hprof, int hprow) { return fill(hprof, hprow, "HP", 2); }
listfill filllcombo(const proftable& lprof, int lrow) { return fill(lprof, lrow, "L", 4); }
listfill filltcombo(const proftable& tprof, int trow) { return fill(tprof, trow, "T", 4); }
listfill fillfbcombo(const proftable& fprof, int fbrow) { return fill(fprof, fbrow, "Fb", 2); }

std::optional<labelset> applyhprow(const proftable& hprof, stiffprofile& p, sectionprops& props) {
  const int i = p.hprow;
  if (!hprof.hasrow(i)) return std::nullopt;
  p.h = cell(hprof, i, 1);
  p.tw = cell(hprof, i, 2);
  p.c = cell(hprof, i, 3);
  p.r = cell(hprof, i, 4);
  // Only the area goes into props; the other properties keep their values until they are computed
  // anew. The width below then follows from the row: c = 30, tw = 10 and r = 8 give b = 40 - 4 =
  // 36.
  props.a = cell(hprof, i, 5);
  // the width of the equivalent angle the checks work with
  p.b = (p.c + p.tw) - 0.5 * p.r;
  return labelset{dimension("sth", p.h, "##0"),    dimension("sttw", p.tw, "##0.0"),
                  dimension("stc", p.c, "##0.0"),  dimension("strr", p.r, "##0.0"),
                  dimension("stb", p.b, "##0.0"),  dimension("sta", props.a, "##0.0")};
}

std::optional<labelset> applylrow(const proftable& lprof, stiffprofile& p) {
  return applyflanged(lprof, p.lrow, p);
}

std::optional<labelset> applytrow(const proftable& tprof, stiffprofile& p) {
  return applyflanged(tprof, p.trow, p);
}

// Writes only h and tw; the profile's other dimensions keep what they held before.
std::optional<labelset> applyfbrow(const proftable& fprof, stiffprofile& p) {
  const int i = p.fbrow;
  if (!fprof.hasrow(i)) return std::nullopt;
  p.h = cell(fprof, i, 1);
  p.tw = cell(fprof, i, 2);
  return labelset{dimension("sth", p.h, "##0"), dimension("sttw", p.tw, "##0.0")};
}

// Returns the address of the field inside p, so a caller can read or set the selection through it
// while p lives.
std::int16_t* selectedrow(stiffprofile& p, int type) {
  switch (type) {
    case proftypes::ltable: return &p.lrow;
    case proftypes::ttable: return &p.trow;
    case proftypes::fbtable: return &p.fbrow;
    case proftypes::hp: return &p.hprow;
    default: return nullptr;
  }
}

// Only the HP case writes to props; the other types leave it untouched.
std::optional<labelset> applyrow(const proftables& t, int type, stiffprofile& p,
                                 sectionprops& props) {
  switch (type) {
    case proftypes::ltable: return applylrow(t.lprof, p);
    case proftypes::ttable: return applytrow(t.tprof, p);
    case proftypes::fbtable: return applyfbrow(t.fprof, p);
    case proftypes::hp: return applyhprow(t.hprof, p, props);
    default: return std::nullopt;
  }
}

}  // namespace profiles
