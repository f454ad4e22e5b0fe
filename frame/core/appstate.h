// The running state of one calculator.
#pragma once

#include <cstdint>
#include <string>

namespace frame {

// The main window of a calculator as the frame sees it. The window layer
// implements it; the core only carries the reference.
class mainwindow {
 public:
  virtual ~mainwindow() = default;
};

inline constexpr const char* newfilename = "New File";

// Whether the results shown belong to the case as stored. Every road that
// stores a typed value into the case counts it (stored); every
// recalculation notes the count it read (calculated). While the two differ
// the case holds a value no recalculation has seen yet: a road that stops
// before its recalculation (a leave road that finds text that is no number
// or a value that does not fit, after Enter stored a value) then still
// recalculates, so no window or report shows the results of an older case.
struct casechanges {
  std::uint32_t stored = 0;
  std::uint32_t calculated = 0;
  void store() { ++stored; }
  void calculate() { calculated = stored; }
  bool owed() const { return stored != calculated; }
};

struct appstate {
  mainwindow* mainform = nullptr;  // set by the main window's start-up
  std::string apppath;             // the program folder; tables and help are found here
  std::string curfile = newfilename;
  std::string lastdir;             // where the Open and Save As dialogs start
  std::int16_t decimalcomma = 0;   // 0: decimal point; not 0: the system writes another separator
  casechanges changes;             // stores into the case against recalculations
};

// Sets decimalcomma from the system's number formatting: 0 when 1.1 in "0.0"
// reads "1.1", -1 or 1 otherwise (the text compared with "1.1" character by
// character, so a comma gives -1).
void checkdecsep(appstate& state);

}  // namespace frame
