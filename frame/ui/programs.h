// Starting another program of the suite: the launcher starts a calculator,
// every calculator's menu bar starts the launcher.
//
// The program is found only in the given folder (the starting program's own,
// programfolder()), by its absolute path, and started with that folder as
// its working folder and no arguments; never through PATH or the current
// folder. When it cannot be started, a warning names the program file and
// the caller stays open:
//   if (frame::ui::startprogram(this, state.apppath, frame::launcherprogram)) close();
#pragma once

#include <string>

class QWidget;

namespace frame::ui {

// The absolute path of `program` ("halvex", "korvelstart") in `folder`.
std::string programpath(const std::string& folder, const std::string& program);

// Starts it detached. False after the warning: "can't find file - " and the
// path for a missing program, "can't start program - " and the path for one
// that the system refused.
bool startprogram(QWidget* parent, const std::string& folder, const std::string& program);

inline constexpr const char* cantstartprogram = "can't start program - ";

}  // namespace frame::ui
