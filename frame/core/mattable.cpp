/*
 * Loads material tables from text files and looks up yield stresses in them by thickness. The
 * start-up functions build the path and leave the parsing to readmattable; getfyk stores what
 * bandyield finds. All of them rely on `last`, which marks both the end of the table and the
 * user's row.
 */
#include "frame/core/mattable.h"

#include <cmath>

#include "frame/core/fileio.h"
#include "frame/core/freelist.h"
#include "frame/core/numerics.h"

namespace frame {

std::string rowname(const mattable& t, int row) {
  return row >= 0 && row <= t.last ? t.names[static_cast<std::size_t>(row)] : std::string();
}

std::string readmattable(const std::string& path, mattable& table) {
  // Cleared first, so a failed read does not leave an earlier table's rows in force. Rows are
  // gathered in `read` and copied at the end, so a bad fifth row does not leave four behind.
  table = mattable{};
  std::string content;
  try {
    content = readfile(path);
  } catch (const fileerror& e) {
    if (e.what_kind() == fileerror::kind::notfound) return cantfindfile + path;
    return std::string("can't read material table - ") + path + " (" + e.what() + ")";
  }
  freelistreader in(std::move(content), path);
  mattable read;
  int row = 0;
  try {
    for (; !in.eof(); ++row) {
      // Reached only while input remains, so a file of exactly 21 rows gives no warning.
      if (row >= mattable::maxrows) {
        read.last = static_cast<std::int16_t>(mattable::maxrows - 1);
        table = read;
        return "Material table " + path + " holds more than " +
               std::to_string(mattable::maxrows) + " rows; only the first " +
               std::to_string(mattable::maxrows) + " are used";
      }
      read.names[static_cast<std::size_t>(row)] = in.text();
      for (int k = 1; k <= 13; ++k) read.steps[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = in.single();
    }
  } catch (const readerror& e) {
    return "Material table " + path + ", row " + std::to_string(row + 1) +
           " is not a name and 13 numbers (line " + std::to_string(e.line()) +
           (e.value().empty() ? std::string() : ": \"" + e.value() + "\"") +
           "); the table is not used";
  }
  // A file without rows gives last = -1 and an empty message; readneededtables tests `last` to
  // catch it.
  read.last = static_cast<std::int16_t>(row - 1);
  table = read;
  return "";
}

std::optional<float> bandyield(const mattable& table, double row, double t) {
  if (!num::fitsi16(row)) return std::nullopt;
  const int i = num::i16(row);
  // `>=` shuts out the user row as well, and every row of an empty table.
  if (i < 0 || i >= table.last || i >= mattable::maxrows) return std::nullopt;
  const auto& s = table.steps[static_cast<std::size_t>(i)];
  // steps: 1 fy1, 2 t1, 3 fy2, 4 t2, ... 11 fy6, 12 t6, 13 fy7
  for (int band = 0; band < 6; ++band) {
    // Band 2 compares with t3 in s[6] and returns fy3 from s[5]; a thickness equal to the limit
    // stays in the thinner band.
    if (t <= static_cast<double>(s[static_cast<std::size_t>(2 + 2 * band)])) {
      return s[static_cast<std::size_t>(1 + 2 * band)];
    }
  }
  return s[13];
}

std::string readmatfile(const appstate& state, mattable& matpl) {
  return readmattable(joinpath(state.apppath, platetablefile), matpl);
}

neededtables readneededtables(const appstate& state, std::initializer_list<neededtable> tables) {
  neededtables out;
  std::vector<std::string> unusable;
  for (const neededtable& t : tables) {
    const std::string path = joinpath(state.apppath, t.file);
    std::string message = readmattable(path, *t.table);
    // A table without a row leaves no material to choose, not even the
    // user's own: the calculator has nothing to work with.
    if (t.table->last < 0) {
      unusable.push_back(message.empty() ? "Material table " + path + " holds no material" : message);
    } else if (!message.empty()) {
      out.warnings.push_back(std::move(message));
    }
  }
  if (!unusable.empty()) {
    for (const std::string& m : unusable) out.refusal += m + "\n";
    out.refusal += unusable.size() == 1 ? "The calculator cannot work without this material table and ends."
                                        : "The calculator cannot work without these material tables and ends.";
  }
  return out;
}

void getfyk(const mattable& matpl, double index, float t, std::int16_t& fyp) {
  const auto fy = bandyield(matpl, index, t);
  // Testing the fit first means a value too large for 16 bits leaves fyp unchanged instead of
  // raising a fault.
  if (fy && num::fitsi16(*fy)) fyp = num::i16(*fy);
}

}  // namespace frame
