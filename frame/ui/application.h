// What every program of the suite does first in main(), and the small
// conversions between the core's UTF-8 texts and Qt's.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/calculators.h"

namespace frame::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// Names the application (the title of its message boxes and help viewer),
// registers the metric-compatible Tahoma (registerdesignfonts), installs
// the font substitutes and the windows' style (suitestyle.h), makes the
// 8-point "MS Sans Serif" the default font of the windows (their layouts in
// twips are made for it), sets the suite's window icon and the number
// locale from the system (QLocale()). Call right after QApplication is
// made.
void setupapplication(const QString& title);
inline void setupapplication(frame::calculator c) {
  setupapplication(QString::fromUtf8(frame::calculatordata(c).title));
}

// The number formats and the number entry follow `locale`'s decimal and
// group separators (frame::setnumberlocale). Tests inject
// QLocale(QLocale::German) here, since these machines have no such system
// locale.
void applynumberlocale(const QLocale& locale);

// The fonts the windows name that Linux lacks: "MS Sans Serif" and "arial"
// become Liberation Sans (Arial's metrics), "Tahoma" DejaVu Sans (where
// registerdesignfonts found no Tahoma), "Rockwell" DejaVu Serif. A name the
// system has keeps no substitutes. Registering or taking away the design
// fonts installs them anew.
void installfontsubstitutes();
// The family a font the windows name is made on: the name itself where the
// system has that face (a registered Tahoma, a real Arial), else the first
// of its substitutes the system has, else the name. A font asked for by its
// real family is loaded without a search of the system's fallback faces
// (0.5 to 1 ms for each name).
QString facefamily(const QString& name);

// The windows' Tahoma with the metrics of the design: the scalable faces
// that Debian's fonts-wine ships (wine/fonts/tahoma.ttf and tahomabd.ttf
// under the system's data folders, /usr/share first), which fontconfig does
// not list, registered as application fonts. True when a regular face was
// registered; false leaves Tahoma on its substitute. Registering again
// while registered does nothing.
bool registerdesignfonts();
// Takes them away again: Tahoma falls back to its substitute (tests
// measure the windows both ways).
void removedesignfonts();
// Whether the metric-compatible Tahoma is registered.
bool designfontsregistered();
// How often the application's faces have changed (a font registered or
// taken away): what was measured before in another count may measure
// otherwise now.
unsigned fontgeneration();

// The folder of the running program, where its tables, help pages and the
// other programs of the suite lie (QCoreApplication::applicationDirPath()).
std::string programfolder();
// Tests: the program folder the windows start from, in place of the
// running program's ("" gives the running program's back).
void setprogramfolder(const std::string& folder);

// The first steps of a calculator's load handler: mainform is the main
// window, apppath the program folder and lastdir the program folder too, or
// the user's home folder when the program folder is not writable
// (frame::startfolder). The calculator then runs
// the decimal-separator probe (frame::checkdecsep) and its defaults in its
// own order.
void startstate(frame::appstate& state, frame::mainwindow* mainform);

}  // namespace frame::ui
