#include "frame/ui/inputbox.h"

#include <QDebug>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <exception>

#include "frame/core/convnum.h"
#include "frame/ui/textfit.h"

namespace frame::ui {

namespace {
// While a road shows a warning or puts the focus back, the focus changes it
// causes run no leave road. Released after the events those changes posted.
int suppressed = 0;

void suppress() { ++suppressed; }
void releaselater() {
  QTimer::singleShot(0, [] {
    if (suppressed > 0) --suppressed;
  });
}
}  // namespace

inputbox::inputbox(QWidget* parent) : QLineEdit(parent) {
  // A typed text may be long: below three fifths of the design size it
  // scrolls instead, whichever road fits the box.
  setfitminimum(this, 0.6);
  // Any change but the program's own echo is text no road has taken yet.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!echoing_) edited_ = true;
    fit();
  });
}

void inputbox::fit() { fittext(this); }

void inputbox::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  fit();
}

void inputbox::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) fit();
}

void inputbox::setvalue(const std::string& s) {
  // The same text again is not set again: the box is neither laid out nor
  // fitted nor repainted for it.
  const QString t = QString::fromStdString(s);
  if (t != text()) {
    echoing_ = true;
    setText(t);
    echoing_ = false;
  }
  edited_ = false;
  owed_ = false;
}

void inputbox::warn(const QString& text, warnicon icon) {
  if (!quiet_) showwarning(text, icon);
}

void inputbox::showwarning(const QString& text, warnicon icon) {
  suppress();
  frame::ui::warn(window(), text, icon);
  releaselater();
}

void inputbox::focusback() {
  suppress();
  setFocus(Qt::OtherFocusReason);
  releaselater();
}

void inputbox::refuse(const std::string& text) {
  refused_ = true;
  // Always shown: a refusal stops the command that asked.
  showwarning(text.empty() ? QString::fromUtf8(frame::mismatchmessage) : QString::fromStdString(text));
  focusback();
}

void inputbox::focusnext(QWidget* next) {
  if (next != nullptr) next->setFocus(Qt::TabFocusReason);
}

bool inputbox::runroad(const road& r, bool& busy) {
  if (!r || busy) return false;
  busy = true;
  refused_ = false;
  try {
    r();
  } catch (const std::exception& e) {
    qWarning("input box %s: road stopped: %s", qPrintable(objectName()), e.what());
  } catch (...) {
    qWarning("input box %s: road stopped", qPrintable(objectName()));
  }
  busy = false;
  if (refused_) {
    edited_ = true;  // the text stays untaken
  } else {
    edited_ = false;
    owed_ = &r == &enter_;
  }
  return true;
}

bool inputbox::runleave() {
  const bool ran = runroad(leave_, inleave_);
  if (ran) ++leaves_;
  return ran;
}

void inputbox::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enter_) {
    e->accept();
    if (runroad(enter_, inenter_)) ++enters_;
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void inputbox::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (!leave_) return;
  switch (e->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return;
    default:
      break;
  }
  if (suppressed > 0 || leavequeued_ || inleave_) return;
  leavequeued_ = true;
  QPointer<inputbox> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self) self->queuedleave();
  });
}

void inputbox::queuedleave() {
  leavequeued_ = false;
  if (suppressed > 0) return;
  QWidget* w = window();
  if (!w->isVisible()) return;
  // Only a move to another control of this window counts as leaving.
  QWidget* now = w->focusWidget();
  if (now == nullptr || now == this || now->window() != w) return;
  runleave();
}

void owedrecalc(inputbox* w, bool owed, const std::function<void()>& recalculate) {
  if (!owed || !recalculate) return;
  const std::string kept = w->value();
  recalculate();
  w->setvalue(kept);
}

bool takeentry(QWidget* window) { return takepending(window) != pendingentry::none; }

pendingentry takepending(QWidget* window) {
  if (window == nullptr) return pendingentry::none;
  auto* box = qobject_cast<inputbox*>(window->focusWidget());
  if (box == nullptr) return pendingentry::none;
  if (box->edited_) {
    if (!box->runleave()) return pendingentry::none;
    return box->refused() ? pendingentry::refused : pendingentry::taken;
  }
  if (!box->owed_) return pendingentry::none;
  // The text was taken and judged on Enter: the leave road's steps without
  // showing its warnings again.
  box->quiet_ = true;
  const bool ran = box->runleave();
  box->quiet_ = false;
  if (!ran) return pendingentry::none;
  return box->refused() ? pendingentry::refused : pendingentry::taken;
}

}  // namespace frame::ui
