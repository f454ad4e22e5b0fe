// Whether every text of a window stands whole: measured as Qt draws it,
// with the font each control really uses and the room its style, frame,
// margins and indent leave, and clipped by every control that holds it.
// The walk takes every control that is not hidden (the pages of a tab
// control count, shown or not), so a new control is held to it without
// being named:
//   QLabel           its text inside its contents rect (less margin and
//                    indent), wrapped where the label wraps
//   QLineEdit        its text and the cursor inside the text area
//   QAbstractButton  a push button's caption (a picture button's inside
//                    its bevel), an option's or check box's beside the mark
//   QComboBox        every entry in the closed list's field
//   QTabBar          every tab's caption inside its tab
//   QGroupBox        its caption inside the frame
//   list views       every entry inside the view, without scrolling across
// Two controls whose shown parts (a framed label or a box whole, a plain
// label's text, an option's mark and text, a frame's caption) overlap are
// reported too.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

class QLabel;
class QWidget;

namespace korveltest {

// One line per text that does not stand whole: the control, the text, how
// much room it needs and has.
QStringList cuttexts(const QWidget* root);
// One line per pair of controls whose shown parts overlap.
QStringList overlappingtexts(const QWidget* root);
// Both lists empty, or a failure naming `what` and every line.
void expectwhole(const QWidget* root, const std::string& what);

// The widest text a number field can show, from what it shows now: a
// minus sign and five whole digits with the decimals it shows, and, for a
// mantissa with an exponent, a negative mantissa with the largest exponent
// of single precision ("20.0" gives "-99999.9", "0.000" "-99999.999",
// "2.10E+5" "-9.99E+38"). A text that is no number comes back as it is.
QString widest(const QString& shown);

// Fills what a window shows with the widest texts: every framed label (a
// result) under `root` by `show` (the window's own road for a result) and
// every input box that holds a number as its echo writes it (setvalue),
// each with widest() of what it holds now.
void fillwidest(QWidget* root, const std::function<void(QLabel*, const QString&)>& show);

// A test run with the metric-compatible Tahoma registered (true) and
// without it, on its substitute (false); afterwards the fonts are as the
// programs start with them.
class bothfonts : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override;
  void TearDown() override;
  bool tahoma() const { return GetParam(); }
};

// "Tahoma" or "StandIns", for the test names.
std::string fontsname(const ::testing::TestParamInfo<bool>& info);

// With KORVEL_SHOTS set to a folder: a picture of `w` there, named
// `name`-Tahoma.png or `name`-StandIns.png after the fonts in use.
void shot(QWidget* w, const QString& name);

}  // namespace korveltest

// Texts in the failure messages of QString and QStringList comparisons.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

// Runs the tests of `suite` (a bothfonts fixture) both ways.
#define KORVEL_BOTH_FONTS(suite) \
  INSTANTIATE_TEST_SUITE_P(Fonts, suite, ::testing::Values(true, false), korveltest::fontsname)
