// Material tables: one material per row, a name and the yield stress for up
// to seven thickness bands. The last row is the material whose yield stress
// the user types; lookups never change the yield stress for it.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/appstate.h"

namespace frame {

struct mattable {
  static constexpr int maxrows = 21;
  std::array<std::string, maxrows> names{};
  // steps[row][1..13]: fy1, t1, fy2, t2, ... fy6, t6, fy7 (MPa, mm); [0] unused.
  std::array<std::array<float, 14>, maxrows> steps{};
  std::int16_t last = -1;  // index of the last row read; -1 for an empty table
};

inline constexpr const char* platetablefile = "matpl.dat";
inline constexpr const char* stiffenertablefile = "matst.dat";
inline constexpr const char* cantfindfile = "can't find file - ";

// Reads a table file into `table`. Returns "" when the whole file was read,
// else a message naming the file (and the row) for the user:
//   - a missing or unreadable file, or a row that is not a name and 13
//     numbers: the table is left empty (no lookup changes a yield stress);
//   - more than 21 rows: the first 21 are kept.
std::string readmattable(const std::string& path, mattable& table);

// The row's yield stress for a thickness by the band rule: fy1 when t <= t1,
// fy2 when t1 < t <= t2, ... fy6 when t5 < t <= t6, fy7 otherwise. Empty for
// the user row and for any index outside the table rows before it.
std::optional<float> bandyield(const mattable& table, double row, double thickness);

// The material name of a table row as the reports print it; "" for a row outside
// the table.
std::string rowname(const mattable& table, int row);

// The plate material of the plate calculators: "matpl.dat" from the program
// folder into matpl; the message of readmattable.
std::string readmatfile(const appstate& state, mattable& matpl);

// The material tables a calculator cannot work without, as its start-up
// reads them from the program folder, in the order given. A table it
// cannot use -- missing, unreadable or damaged (the reader leaves it
// empty), or a file without any material -- gives the refusal: one message
// that names each such file and why and says that the program ends, after
// which the program ends in order. A table of more than 21 rows is used
// with its first 21 rows after its own warning.
struct neededtable {
  const char* file;  // "matpl.dat", "matst.dat"
  mattable* table;
};
struct neededtables {
  std::vector<std::string> warnings;  // shown, then the program goes on
  std::string refusal;                // not empty: shown, then the program ends
  bool usable() const { return refusal.empty(); }
};
neededtables readneededtables(const appstate& state, std::initializer_list<neededtable> tables);

// Sets the 16-bit plate yield stress from row `index` for thickness t
// (nearest whole number, halves to even); the user row and any row outside
// the table leave fyp as it is.
void getfyk(const mattable& matpl, double index, float t, std::int16_t& fyp);

}  // namespace frame
