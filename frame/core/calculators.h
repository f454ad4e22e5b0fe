// What the frame knows of each calculator: its program, settings, help and
// about-box texts. One table, so every service serves every calculator.
#pragma once

#include <string>

namespace frame {

enum class calculator { halvex, wendrix, obrin1, obrin2 };

struct calculatorinfo {
  calculator id;
  const char* title;         // the program's title: message boxes, help viewer ("Halvex")
  const char* program;       // executable and help folder name ("halvex")
  const char* settingsname;  // application name of the recent-file list ("Halvex", "wendrixS")
  const char* spacedtitle;   // the about box's title ("H A L V E X"; Obrin1's ends with a blank)
  const char* description;   // the about box's line on what the calculator checks
};

const calculatorinfo& calculatordata(calculator c);

// Texts of every about box.
inline constexpr const char* aboutcaptionprefix = "About ";
inline constexpr const char* versiontext = "Version 5.4";
inline constexpr const char* ruletext = "DnV Classification Note No 30.1, July 1995";

// The launcher, which every calculator starts from its menu bar.
inline constexpr const char* launcherprogram = "korvelstart";

// The file name of a program of the suite in the program folder: the name
// in lower case, with ".exe" on Windows.
std::string executablename(const std::string& program);

// Help pages lie beside the programs, one folder per calculator:
//   <program folder>/<program>-help/index.html   the contents page
//   <program folder>/<program>-help/*.html       the other pages
// (for Halvex: halvex-help/index.html). Both help commands resolve these
// against the program folder, never against the current folder.
inline constexpr const char* helpcontentspage = "index.html";
std::string helpfolder(const std::string& programfolder, calculator c);
std::string helpcontentsfile(const std::string& programfolder, calculator c);

}  // namespace frame
