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
#include <exception>

#include "frame/core/convnum.h"
#include "frame/ui/activation.h"
#include "frame/ui/inputbox.h"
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

void setbold(QWidget* w) {
  QFont f = w->font();
  f.setBold(true);
  w->setFont(f);
}

void fill(QComboBox* list, const std::vector<std::string>& names, int row) {
  const QSignalBlocker block(list);
  list->clear();
  for (const std::string& n : names) list->addItem(QString::fromStdString(n));
  list->setCurrentIndex(row);
}

// One box's road: read, store, show; warn and stay when out of range or no
// number. True when a value was stored (within its range or not).
using reader = matread (*)(std::string, float&, std::int16_t);
struct roadresult {
  bool stored = false;
  bool inrange = false;
};
roadresult readinto(inputbox* box, reader read, float& value, const char* message,
                    std::int16_t decimalcomma) {
  const matread r = read(box->value(), value, decimalcomma);
  if (r.mismatch) {
    box->warnandfocusback(std::string(frame::mismatchmessage));
    return {};
  }
  box->setvalue(r.shown);
  if (r.outofrange) {
    box->warnandfocusback(std::string(message));
    return {true, false};
  }
  return {true, true};
}

}  // namespace

materialdialog::materialdialog(const materialcontext& ctx)
    : QDialog(ctx.mainwindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
  setObjectName("mat");
  setModal(true);
  setWindowTitle("Material");
  QFont tahoma("Tahoma");
  tahoma.setPointSizeF(8);
  setFont(tahoma);
  build();
  halfwayplace(this, ctx.mainwindow);
  // Load: both yield stresses for the case's rows, then the form.
  getfyplate(ctx_.matpl, ctx_.platemat, ctx_.t, ctx_.fyp);
  getfystiff(ctx_.matst, ctx_.stiffmat, ctx_.tmat, ctx_.fys);
  const matform f = fillmatform(ctx_.matpl, ctx_.matst, ctx_.platemat, ctx_.stiffmat, ctx_.fyp,
                                ctx_.fys, ctx_.e);
  fill(cbofyp_, f.platenames, f.platerow);
  fill(cbofys_, f.stiffnames, f.stiffrow);
  ifyp_->setvalue(f.ifyp);
  ifys_->setvalue(f.ifys);
  ie_->setvalue(f.ie);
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

  connect(cbofyp_, &QComboBox::activated, this, [this](int i) { pickplate(i); });
  connect(cbofys_, &QComboBox::activated, this, [this](int i) { pickstiff(i); });
  connect(ok_, &QPushButton::clicked, this, [this] { okroad(); });
  cbofyp_->installEventFilter(this);
  cbofys_->installEventFilter(this);
  ifyp_->onenter([this] {
    if (readfyp(false)) inputbox::focusnext(cbofys_);
  });
  ifyp_->onleave([this] { readfyp(true); });
  ifys_->onenter([this] {
    if (readfys(false)) inputbox::focusnext(ie_);
  });
  ifys_->onleave([this] { readfys(true); });
  ie_->onenter([this] {
    if (reade(false)) inputbox::focusnext(cbofyp_);
  });
  ie_->onleave([this] { reade(true); });
}

// Enter in a list moves on: from the plate list to the stiffener list, from
// there to the modulus.
bool materialdialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == cbofyp_) {
        inputbox::focusnext(cbofys_);
        return true;
      }
      if (watched == cbofys_) {
        inputbox::focusnext(ie_);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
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
  const bool plateuser = isuserrow(ctx_.matpl, ctx_.platemat);
  ifyp_->setEnabled(plateuser);
  if (plateuser) setbold(ifyp_);
  const bool stiffuser = isuserrow(ctx_.matst, ctx_.stiffmat);
  ifys_->setEnabled(stiffuser);
  if (stiffuser) setbold(ifys_);
  if (plateuser) {
    ifyp_->setFocus(Qt::OtherFocusReason);
  } else {
    cbofyp_->setFocus(Qt::OtherFocusReason);
  }
}

void materialdialog::pickplate(int index) {
  ctx_.platemat = static_cast<std::int16_t>(index);
  if (isuserrow(ctx_.matpl, index)) {
    ifyp_->setEnabled(true);
    setbold(ifyp_);
  } else {
    getfyplate(ctx_.matpl, ctx_.platemat, ctx_.t, ctx_.fyp);
    ifyp_->setEnabled(false);
    ifyp_->setvalue(pickedyield(ctx_.fyp));
  }
  recalculate();
}

void materialdialog::pickstiff(int index) {
  ctx_.stiffmat = static_cast<std::int16_t>(index);
  if (isuserrow(ctx_.matst, index)) {
    ifys_->setEnabled(true);
    setbold(ifys_);
  } else {
    getfystiff(ctx_.matst, ctx_.stiffmat, ctx_.tmat, ctx_.fys);
    ifys_->setEnabled(false);
    ifys_->setvalue(pickedyield(ctx_.fys));
  }
  recalculate();
}

// Enter stores, shows and checks; leaving also recalculates, after a range
// warning too (the value stays as typed), but not after text that is no
// number, which stores nothing.
bool materialdialog::readfyp(bool leaving) {
  const roadresult r = readinto(ifyp_, readyield, ctx_.fyp, fypmessage, ctx_.app.decimalcomma);
  if (leaving && r.stored) recalculate();
  return r.inrange;
}

bool materialdialog::readfys(bool leaving) {
  const roadresult r = readinto(ifys_, readyield, ctx_.fys, fysmessage, ctx_.app.decimalcomma);
  if (leaving && r.stored) recalculate();
  return r.inrange;
}

bool materialdialog::reade(bool leaving) {
  const roadresult r = readinto(ie_, readmodulus, ctx_.e, emessage, ctx_.app.decimalcomma);
  if (leaving && r.stored) recalculate();
  return r.inrange;
}

// OK: the three boxes read again (stored, reformatted, warned about); the
// table yield stresses looked up again, so a table row keeps its table value
// rather than the whole number its box showed; closed in every case, then
// the recalculation. Text that is no number keeps the dialog open at its box.
void materialdialog::okroad() {
  const std::int16_t dc = ctx_.app.decimalcomma;
  const struct {
    inputbox* box;
    reader read;
    float& value;
    const char* message;
  } boxes[] = {{ifyp_, readyield, ctx_.fyp, fypmessage},
               {ifys_, readyield, ctx_.fys, fysmessage},
               {ie_, readmodulus, ctx_.e, emessage}};
  for (const auto& b : boxes) {
    if (!readinto(b.box, b.read, b.value, b.message, dc).stored) return;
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
  if (!ctx_.recalc) return;
  try {
    ctx_.recalc();
  } catch (const std::exception& e) {
    qWarning("recalculation stopped: %s", e.what());
  }
}

void openmaterialdialog(const materialcontext& ctx, frame::ui::activation& act) {
  materialdialog dialog(ctx);
  act.execmodal(dialog);
}

}  // namespace profiles::ui
