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

struct appstate {
  mainwindow* mainform = nullptr;  // set by the main window's start-up
  std::string apppath;             // the program folder; tables and help are found here
  std::string curfile = newfilename;
  std::string lastdir;             // where the Open and Save As dialogs start
  std::int16_t decimalcomma = 0;   // 0: decimal point; not 0: the system writes another separator
};

// Sets decimalcomma from the system's number formatting: 0 when 1.1 in "0.0"
// reads "1.1", -1 or 1 otherwise (the text compared with "1.1" character by
// character, so a comma gives -1).
void checkdecsep(appstate& state);

}  // namespace frame
