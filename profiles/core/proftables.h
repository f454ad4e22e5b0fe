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
//
// The files are free lists of numbers (blanks, commas or line ends between
// them, a decimal point): a row is the next 5, 4 or 2 numbers wherever the
// lines break. A table that cannot be used whole (missing, unreadable,
// longer than its limit, ending inside a row, a value that is no number) is
// left empty and the reader returns a message naming the file; the program
// goes on and the table's dialog lists nothing.
//
// The table dialogs fill their lists with fill*combo and take a picked row
// into the profile with apply*row. A selected-row field that names no row
// of the table (an edited table, a case file written with a longer one)
// selects no entry and applies nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/appstate.h"
#include "profiles/core/labels.h"

namespace profiles {

struct stiffprofile;
struct sectionprops;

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

inline constexpr const char* hproffile = "hprof.dat";
inline constexpr const char* lproffile = "lprof.dat";
inline constexpr const char* tproffile = "tprof.dat";
inline constexpr const char* fproffile = "fprof.dat";

// Reads the table file at `path` into `table` (whose columns and row limit
// are kept). Returns "" when the file was read whole, else the message for
// the user; the table is then empty.
std::string readproftable(const std::string& path, proftable& table);

// The four readers, each from the program folder state.apppath.
std::string readhprof(const frame::appstate& state, proftable& hprof);
std::string readlprof(const frame::appstate& state, proftable& lprof);
std::string readtprof(const frame::appstate& state, proftable& tprof);
std::string readfprof(const frame::appstate& state, proftable& fprof);
// All four in the start-up order HP, L, T, flat bar; the messages in that
// order (none when every table was read whole).
std::vector<std::string> readproftables(const frame::appstate& state, proftables& tables);

// A table dialog's list: one entry per row in table order (entry index =
// row index) and the entry of the selected row, -1 when the field names no
// row of the table.
struct listfill {
  std::vector<std::string> items;
  int selected = -1;
};

// The entries: "HP" H "x" tw; "L" H "x" B "x" tw "x" tf; "T" likewise;
// "Fb" H "x" tw; each number in its shortest form with the user's decimal
// separator ("HP200x11.5", "L250x90x10.5x15", "T1000x400x15x30", "Fb100x10").
listfill fillhpcombo(const proftable& hprof, int hprow);
listfill filllcombo(const proftable& lprof, int lrow);
listfill filltcombo(const proftable& tprof, int trow);
listfill fillfbcombo(const proftable& fprof, int fbrow);

// The row appliers: copy the row named by the profile's selected-row field
// into the profile and return the dimension labels of the dialog:
//   HP:    H, tw, c, r, A (into props.a, the table area the HP section is
//          derived from), then B = (c + tw) - 0.5 r; labels sth "##0",
//          sttw, stc, strr, stb, sta "##0.0"
//   L, T:  H, B, tw, tf; labels sth, stb "##0", sttw, sttf "##0.0"
//   flat bar: H, tw; labels sth "##0", sttw "##0.0"
// Empty (nothing changed) when the field names no row of the table. They
// compute no section properties.
std::optional<labelset> applyhprow(const proftable& hprof, stiffprofile& profile,
                                   sectionprops& props);
std::optional<labelset> applylrow(const proftable& lprof, stiffprofile& profile);
std::optional<labelset> applytrow(const proftable& tprof, stiffprofile& profile);
std::optional<labelset> applyfbrow(const proftable& fprof, stiffprofile& profile);

// The selected-row field of a table profile type (lrow, trow, fbrow, hprow);
// null for a type without a table.
std::int16_t* selectedrow(stiffprofile& profile, int type);
// The row applier of `type`'s table; empty for a type without a table too.
std::optional<labelset> applyrow(const proftables& tables, int type, stiffprofile& profile,
                                 sectionprops& props);

}  // namespace profiles
