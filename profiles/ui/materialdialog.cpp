#include "profiles/ui/materialdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include "frame/core/boxtable.h"
#include "frame/core/convnum.h"
#include "frame/ui/activation.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/materiallist.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "profiles/core/materials.h"
#include "profiles/core/matform.h"
#include "profiles/ui/dialogparts.h"

namespace profiles::ui {

namespace {

using frame::ui::addcombo;
using frame::ui::addframe;
using frame::ui::addinputbox;
using frame::ui::addlabel;
using frame::ui::inputbox;

}  // namespace

materialdialog::materialdialog(const materialcontext& ctx)
    : QDialog(ctx.mainwindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  setObjectName("mat");
  setModal(true);
  setWindowTitle("Material");
  QFont tahoma(frame::ui::facefamily("Tahoma"));
  tahoma.setPointSizeF(8);
  setFont(tahoma);
  build();
  halfwayplace(this, ctx.mainwindow);
  // Load: both yield stresses for the case's rows, then the form.
  getfyplate(ctx_.matpl, ctx_.platemat, ctx_.t, ctx_.fyp);
  getfystiff(ctx_.matst, ctx_.stiffmat, ctx_.tmat, ctx_.fys);
  const matform f = fillmatform(ctx_.matpl, ctx_.matst, ctx_.platemat, ctx_.stiffmat, ctx_.fyp,
                                ctx_.fys, ctx_.e);
  plate_->fill();
  stiff_->fill();
  ie_->setvalue(f.ie);
  frame::ui::fittexts(this);
}

void materialdialog::build() {
  setFixedSize(frame::ui::pxx(5925), frame::ui::pxy(2640));
  auto* fr11 = addframe(this, "fr11", "Plate Material", 120, 120, 4245, 855);
  cbofyp_ = addcombo(fr11, "cbofyp", 150, 375, 1815, 330);
  addlabel(fr11, "Label3", "SigFp:", 2160, 450, 555, 255);
  ifyp_ = addinputbox(fr11, "ifyp", 2775, 375, 735, 285);
  addlabel(fr11, "Label2", "MPa", 3675, 450, 465, 240);
  auto* frame1 = addframe(this, "Frame1", "Stiffener Material", 120, 1080, 4245, 855);
  cbofys_ = addcombo(frame1, "cbofys", 120, 360, 1815, 330);
  addlabel(frame1, "Label6", "SigFs:", 2160, 450, 555, 255);
  ifys_ = addinputbox(frame1, "ifys", 2775, 375, 735, 285);
  addlabel(frame1, "Label4", "MPa", 3600, 450, 465, 240);
  addlabel(this, "Label5", "Youngs modulus E:", 240, 2160, 1875, 255);
  ie_ = addinputbox(this, "ie", 2175, 2160, 1095, 285);
  addlabel(this, "Label1", "MPa", 3375, 2175, 465, 240);
  ok_ = frame::ui::addbutton(this, "Command1", "OK", 4560, 1080, 1215, 375);

  // The two lists: a pick of a table row looks its yield stress up, shows it
  // and disables the box; the user row enables its box (bold) and keeps the
  // typed value; then the recalculation. Enter in a list moves on: from the
  // plate list to the stiffener list, from there to the modulus.
  frame::ui::materiallist::binding p;
  p.list = cbofyp_;
  p.yieldbox = ifyp_;
  p.table = &ctx_.matpl;
  p.row = &ctx_.platemat;
  p.yield = [this] { return ctx_.fyp; };
  p.lookup = [this] { getfyplate(ctx_.matpl, ctx_.platemat, ctx_.t, ctx_.fyp); };
  p.picked = [this] { recalculate(); };
  p.next = cbofys_;
  plate_ = new frame::ui::materiallist(p, this);
  frame::ui::materiallist::binding s = p;
  s.list = cbofys_;
  s.yieldbox = ifys_;
  s.table = &ctx_.matst;
  s.row = &ctx_.stiffmat;
  s.yield = [this] { return ctx_.fys; };
  s.lookup = [this] { getfystiff(ctx_.matst, ctx_.stiffmat, ctx_.tmat, ctx_.fys); };
  s.next = ie_;
  stiff_ = new frame::ui::materiallist(s, this);
  connect(ok_, &QPushButton::clicked, this, [this] { okroad(); });
  // The Enter chain goes on from a good value: plate box to stiffener list,
  // stiffener box to modulus, modulus to plate list.
  // Plain names rather than a structured binding: clang 14 cannot capture a
  // binding in a lambda.
  for (const auto& link : {std::pair<inputbox*, QWidget*>{ifyp_, cbofys_},
                           std::pair<inputbox*, QWidget*>{ifys_, ie_},
                           std::pair<inputbox*, QWidget*>{ie_, cbofyp_}}) {
    inputbox* box = link.first;
    QWidget* next = link.second;
    box->onenter([this, box, next] {
      if (read(box, false).value_or(false)) inputbox::focusnext(next);
    });
    box->onleave([this, box] { read(box, true); });
  }
}

void materialdialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  QPointer<materialdialog> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self) self->activate();
  });
}

// When the dialog becomes active: the user rows' boxes enabled and bold,
// the others disabled; the focus in the plate box for the user row, else in
// the plate list.
void materialdialog::activate() {
  plate_->showstate();
  stiff_->showstate();
  if (isuserrow(ctx_.matpl, ctx_.platemat)) {
    ifyp_->setFocus(Qt::OtherFocusReason);
  } else {
    cbofyp_->setFocus(Qt::OtherFocusReason);
  }
}

materialdialog::road materialdialog::roadof(inputbox* box) {
  if (box == ifyp_) return {ifyp_, readyield, ctx_.fyp, fypmessage, "fyp"};
  if (box == ifys_) return {ifys_, readyield, ctx_.fys, fysmessage, "fys"};
  return {ie_, readmodulus, ctx_.e, emessage, "E-modulus"};
}

// Enter and leaving store, show and check; leaving also recalculates, after
// a range warning too (the value stays as typed), but not after text that
// is no number or a number that does not fit, which store nothing, unless a
// value stored before (by Enter) has not been recalculated yet. True when
// stored within range, empty when nothing was stored.
std::optional<bool> materialdialog::read(inputbox* box, bool leaving) {
  const road r = roadof(box);
  const matread m = r.read(box->value(), r.value, ctx_.app.decimalcomma);
  if (m.mismatch || m.nofit) {
    box->warnandfocusback(m.nofit ? frame::fieldbound(!m.below, frame::precision::single, r.quantity)
                                  : std::string(frame::mismatchmessage));
    if (leaving && owed_) recalculate();
    return std::nullopt;
  }
  owed_ = true;
  box->setvalue(m.shown);
  if (m.outofrange) box->warnandfocusback(std::string(r.message));
  if (leaving) recalculate();
  return !m.outofrange;
}

// OK: the three boxes read again (stored, reformatted, warned about); the
// table yield stresses looked up again, so a table row keeps its table value
// rather than the whole number its box showed; closed in every case, then
// the recalculation. Text that is no number keeps the dialog open at its
// box, with the values read before it recalculated.
void materialdialog::okroad() {
  for (inputbox* b : {ifyp_, ifys_, ie_}) {
    if (!read(b, false).has_value()) {  // no number: stays open
      if (owed_) recalculate();
      return;
    }
  }
  getfyplate(ctx_.matpl, ctx_.platemat, ctx_.t, ctx_.fyp);
  getfystiff(ctx_.matst, ctx_.stiffmat, ctx_.tmat, ctx_.fys);
  closing_ = true;
  accept();
  recalculate();
}

void materialdialog::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  okroad();
}

void materialdialog::recalculate() {
  owed_ = false;
  runrecalc(ctx_.recalc);
}

void openmaterialdialog(const materialcontext& ctx, frame::ui::activation& act) {
  materialdialog dialog(ctx);
  act.execmodal(dialog);
}

}  // namespace profiles::ui
