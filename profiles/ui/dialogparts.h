// The pieces the profile and material dialogs are built of: the borderless
// panels inside their frames, rows of caption, value and unit, the white
// value labels with a thin border, the local-buckling rows, and the
// placing of a dialog over its main window.
#pragma once

#include <QString>
#include <functional>

#include "frame/core/surface.h"
#include "profiles/core/labels.h"

class QDialog;
class QFont;
class QGroupBox;
class QLabel;
class QWidget;

namespace profiles::ui {

// The left column of a data panel: caption, value (label or box), unit.
inline constexpr double valuex = 825;
inline constexpr double valuewidth = 855;

// A borderless panel filling the inside of `frame` (frame width and height
// in twips), under its caption.
QWidget* panel(QGroupBox* frame, const char* name, double framewidth, double frameheight);

// The caption of the row at `y` of the left column (named `name`).
void captionrow(QWidget* panel, const char* name, const char* caption, double y);
// A value label: white, a thin border, the text set by showvalue.
QLabel* valuelabel(QWidget* panel, const char* name, double x, double y, double width);
// The unit after the left column's value.
void unitlabel(QWidget* panel, const char* unit, double y);

// The property labels in the right column: sta, stg (with the blank gs
// beside it), stez, stiy and, with Iz, stiz, each with its caption and unit.
void propertycolumn(QWidget* panel, bool withiz);

// The three rows of the local-buckling check in `panel`: "h/tw =" slh "<"
// slh1 "pure compression" slhok1; slh2 "pure bending" slhok2; "b/tf =" slb
// "<" slb1 slbok.
void checkpanel(QWidget* panel);

// A label's text and back colour as the library decided them.
void showvalue(QLabel* label, const shownlabel& shown);

// Centres `dialog` over `mainwindow`: top = main top + main height / 2 -
// dialog height / 2, left likewise, outer sizes in twips (single
// precision). Before the dialog is shown its frame is not known; the main
// window's (same window manager) stands in for it.
void centredialog(QDialog* dialog, const QWidget* mainwindow);
// Places `dialog` at half the main window's outer size minus half its own,
// from the corner of the main window's screen (not from the main window).
void halfwayplace(QDialog* dialog, const QWidget* mainwindow);

// Runs the calculator's recalculation for a dialog; a failure inside it is
// the calculator's to show, and never ends the dialog's road.
void runrecalc(const std::function<void()>& recalc);

// The sketches' labels in the dialog's own font.
frame::fontspec sketchfont(const QFont& font);

}  // namespace profiles::ui
