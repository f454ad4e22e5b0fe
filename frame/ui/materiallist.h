// A material list of a window with its yield-stress box: the drop-down list
// of a material table's names (rows 0 to last, so the list index is the
// row) and the box that shows the yield stress, typed by the user only for
// the table's last row (frame/core/matlist.h holds the rules).
//
// One pair serves every list of the suite, each with its own binding:
//   plate calculators   cbofyk + ifyk: lookup = getfyk, focususerbox, next ie
//                       (Obrin2 also runs its calculation on every key)
//   girder calculator   cbofykp + ifykp and cbofyks + ifyks: no lookup (the
//                       recalculation looks the yield stresses up), next
//                       cbofyks and ie
//   material dialog     cbofyp + ifyp and cbofys + ifys of the panel
//                       calculator: lookup = getfyplate / getfystiff
//
//   frame::ui::materiallist::binding b;
//   b.list = cbofyk; b.yieldbox = ifyk; b.table = &st_.matpl;
//   b.row = &st_.input.platemat;
//   b.yield = [this] { return float(st_.input.fyp); };
//   b.lookup = [this] { frame::getfyk(st_.matpl, st_.input.platemat, st_.input.t, st_.input.fyp); };
//   b.picked = [this] { calcplate(); };
//   b.next = ie; b.focususerbox = true;
//   plate_ = new frame::ui::materiallist(b, this);
//   // fillmatcombo, whose selection runs the click handling:
//   plate_->fill(); plate_->choose(st_.input.platemat);
//
// A click on entry k (choose): the case's row becomes k; for the user row
// the yield box is enabled and made bold (and takes the focus where the
// binding says so) and the typed yield stress stays; for a table row the
// lookup runs, the box shows the yield stress as plain digits and is
// disabled. Then `picked` (the recalculation). A box made bold stays bold.
//
// After a case was read (File > Open, a recent pick), showrow() shows the
// case's row and showstate() opens and bolds the yield box for the user row
// only. A main window on the calculator shell hands its lists to
// calculatorwindow::addmateriallist(), which does so after every read, so
// each yield box (the girder calculator's girder box as well as its plate
// box) follows the case read.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "frame/core/mattable.h"

class QComboBox;

namespace frame::ui {

class inputbox;

class materiallist : public QObject {
  Q_OBJECT
 public:
  struct binding {
    QComboBox* list = nullptr;
    inputbox* yieldbox = nullptr;
    const frame::mattable* table = nullptr;
    std::int16_t* row = nullptr;     // the case's material row
    std::function<float()> yield;    // the yield stress the case holds
    std::function<void()> lookup;    // a table row was picked: its yield stress now (may be empty)
    std::function<void()> picked;    // after every pick: the recalculation (may be empty)
    QWidget* next = nullptr;         // Enter in the list moves the focus here (and is consumed)
    bool focususerbox = false;       // the user row puts the focus into the yield box
    std::function<void()> keytyped;  // every key typed in the list, after Enter moved on (may be empty)
  };
  explicit materiallist(binding b, QObject* parent = nullptr);

  // The names of rows 0 to last, the yield stress in "#000", the case's row
  // shown. Runs no pick.
  void fill();
  // The click handling of entry k, as a user's click runs it; the list
  // shows entry k.
  void choose(int k);
  // The case's row shown in the list; runs no pick.
  void showrow();
  // The yield box for the case's row: enabled and bold for the user row,
  // disabled otherwise (a bold box stays bold).
  void showstate();
  // The yield stress in "#000".
  void showyield();

  QComboBox* list() const { return b_.list; }
  inputbox* yieldbox() const { return b_.yieldbox; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  binding b_;
};

}  // namespace frame::ui
