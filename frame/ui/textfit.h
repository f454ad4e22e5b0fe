// Every text of the suite's windows stands whole in its place. The places
// are the designs' (made for Tahoma and MS Sans Serif at 96 DPI); the fonts
// that stand in for those faces, and long texts such as five-digit
// stresses, can need more room than a place gives. A control whose text
// does not fit keeps its place and is given a narrower font: its own face
// condensed (down to three quarters of its width), then, where that is not
// enough, smaller as well. A text that fits keeps the control's design
// font, so a shorter text later shows as designed again.
//
// What is measured, with the control's own font and the room its style and
// frame leave:
//   QLabel           its text (every line; wrapped where the label wraps)
//                    inside the contents rect, less margin and indent
//   QLineEdit        its text inside the text area, beside the cursor
//   QAbstractButton  a push button's caption, an option's or check box's
//                    text beside its indicator
//   QComboBox        every entry in the field of a closed list
//   QTabBar          every tab's caption inside its tab
// Group boxes are not narrowed (their font would pass to what they hold).
//
// The windows fit their controls once built (fittexts) and again wherever
// the program writes a text at run time (showtext, fittext); input boxes
// fit themselves whenever their text or size changes.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace frame::ui {

// Whether the control's text (every entry or tab) stands whole with `font`.
// Controls without a text of their own fit.
bool textfits(const QWidget* w, const QFont& font);

// The control's font for its text now: its design font when the text fits,
// else the design font condensed or made smaller as far as it takes, down
// to the control's smallest share of the design point size (a text that
// does not fit even so gets the smallest font).
void fittext(QWidget* w);

// The smallest share of the design point size `w` is fitted to from now on,
// by whichever road fits it (the window's fittexts among them); 0.1 for a
// control that never says.
void setfitminimum(QWidget* w, double minimum);

// fittext for `root` and every control under it.
void fittexts(QWidget* root);

// A label's new text, fitted.
void showtext(QLabel* l, const QString& text);

}  // namespace frame::ui
