/*
 * Keeps a drop-down list, the case's material row and a yield box in step through the pointers and
 * callbacks of one binding. A user's pick arrives by the activated signal and ends in choose(),
 * the one method here that writes the row; the others only show what the case holds. Texts go into
 * the yield box by setvalue(), so showing a value runs no road.
 */
#include "frame/ui/materiallist.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "frame/core/matlist.h"
#include "frame/ui/application.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/textfit.h"

namespace frame::ui {

namespace {
void look(QWidget* box, const frame::yieldboxlook& l) {
  box->setEnabled(l.enabled);
  // Setting a font makes the input box fit its text anew, so an unchanged weight is left alone.
  if (l.bold != box->font().bold()) {
    QFont f = box->font();
    f.setBold(l.bold);
    box->setFont(f);
  }
}
}  // namespace

materiallist::materiallist(binding b, QObject* parent) : QObject(parent), b_(std::move(b)) {
  connect(b_.list, &QComboBox::activated, this, [this](int k) { choose(k); });
  b_.list->installEventFilter(this);
}

void materiallist::fill() {
  const frame::matlistfill f = frame::fillmatlist(*b_.table, *b_.row, b_.yield ? b_.yield() : 0.0f);
  {
    // Clearing and refilling move the current index; blocked, listeners see none of the steps
    // between.
    const QSignalBlocker block(b_.list);
    b_.list->clear();
    for (const std::string& n : f.names) b_.list->addItem(qs(n));
    b_.list->setCurrentIndex(f.entry);
  }
  // Every name stands whole when chosen.
  fittext(b_.list);
  b_.yieldbox->setvalue(f.yieldtext);
}

void materiallist::showrow() {
  // Only the entry is used here, so the yield stress passed is a plain 0.
  const frame::matlistfill f = frame::fillmatlist(*b_.table, *b_.row, 0);
  const QSignalBlocker block(b_.list);
  b_.list->setCurrentIndex(f.entry);
}

void materiallist::showstate() {
  look(b_.yieldbox, frame::yieldboxfor(*b_.table, *b_.row, b_.yieldbox->font().bold()));
}

void materiallist::showyield() { b_.yieldbox->setvalue(frame::yieldtext(b_.yield ? b_.yield() : 0.0f)); }

void materiallist::choose(int k) {
  *b_.row = static_cast<std::int16_t>(k);
  if (b_.list->currentIndex() != k) {
    const QSignalBlocker block(b_.list);
    b_.list->setCurrentIndex(k);
  }
  if (frame::isuserrow(*b_.table, k)) {
    // Enabled before the focus moves: Qt gives a disabled widget no focus.
    look(b_.yieldbox, frame::yieldboxfor(*b_.table, k, true));
    if (b_.focususerbox) b_.yieldbox->setFocus(Qt::OtherFocusReason);
  } else {
    // Runs ahead of yield(), which then reads the stress just looked up.
    if (b_.lookup) b_.lookup();
    look(b_.yieldbox, frame::yieldboxfor(*b_.table, k, b_.yieldbox->font().bold()));
    b_.yieldbox->setvalue(frame::pickedyieldtext(b_.yield ? b_.yield() : 0.0f));
  }
  if (b_.picked) b_.picked();
}

bool materiallist::eventFilter(QObject* watched, QEvent* event) {
  if (watched == b_.list && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool consumed = false;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && b_.next != nullptr) {
      inputbox::focusnext(b_.next);
      consumed = true;
    }
    // Runs for a consumed Enter too, hence the flag instead of an early return.
    if (b_.keytyped) b_.keytyped();
    if (consumed) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace frame::ui
