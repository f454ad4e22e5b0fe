// The input box of every window, with two roads of its own:
//
//  - Enter: Return or Enter typed in the box runs the enter road; the key is
//    consumed (it never reaches a dialog's default button). A box without an
//    enter road passes the key on.
//  - Leave: runs when the focus has moved from the box to another control of
//    the same window: by Tab, a click, or a road moving it on. It does not
//    run when a message box, a dialog, another window or another
//    application takes the focus (Qt::ActiveWindowFocusReason), nor for a
//    menu (Qt::PopupFocusReason, Qt::MenuBarFocusReason). The leave road
//    runs queued, after the focus change is complete.
//
// A road that finds a bad value calls warn() and focusback() (or
// warnandfocusback()): the warning is modal, and putting the focus back
// into this box never runs the leave road of the box that had the focus
// meanwhile. So two boxes that both warn cannot ping-pong, and no road
// re-enters itself. A road that moves the focus on along a chain calls
// focusnext(next); leaving the box then runs its leave road, as on the
// original platform (Enter stores and checks, leaving also recalculates).
//
// A typed value is in the box, not in the case, until a road took it. Menu
// commands do not take the focus, so every menu command first calls
// takepending(window) (calculatorwindow does it for all of them): when the
// box that holds the focus in that window has text that no road has taken
// yet (typed, or changed other than by setvalue()), its leave road runs. A
// road that finds text that is no number calls refuse(): the "Input string
// mismatch " warning, the focus back, and takepending() answers refused, so
// the command does not run on the old value; the text stays untaken.
// Once a road has run without a refusal, nothing is pending until the text
// changes again, so a command never repeats a warning the user has just
// confirmed. Only when the enter road took the text (Enter stores and
// checks) is the leave road's recalculation still owed: takepending() then
// runs the leave road with its warnings held back (the enter road showed
// them for this very text), so no command acts on results of the old value.
//
// Roads handle their own faults; an exception that escapes one is dropped
// with a debug message so the event loop never sees it.
//
// The text stands whole in the box: a text wider than the box gets a
// narrower font (frame/ui/textfit.h) whenever the text, the box's size or
// its font change; a text too long even for the smallest allowed font
// scrolls as in any edit box.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "frame/core/boxtable.h"
#include "frame/ui/warning.h"

namespace frame::ui {

enum class pendingentry;

class inputbox : public QLineEdit {
  Q_OBJECT
 public:
  using road = std::function<void()>;
  explicit inputbox(QWidget* parent = nullptr);

  void onenter(road r) { enter_ = std::move(r); }
  void onleave(road r) { leave_ = std::move(r); }

  // The box's text as UTF-8, and set by the program (no road runs; a text
  // equal to the box's is left as it is, and the box holds nothing
  // untaken afterwards either way).
  std::string value() const { return text().toStdString(); }
  void setvalue(const std::string& s);

  // Inside a road: a modal warning; the focus back into this box.
  void warn(const QString& text, warnicon icon = warnicon::exclamation);
  void warn(const std::string& text, warnicon icon = warnicon::exclamation) {
    warn(QString::fromStdString(text), icon);
  }
  void focusback();
  void warnandfocusback(const std::string& text, warnicon icon = warnicon::exclamation) {
    warn(text, icon);
    focusback();
  }
  // Inside a road: text that is no number. Warns (by default "Input string
  // mismatch "), puts the focus back and marks the road's run as refused.
  void refuse(const std::string& text = {});
  // Whether the last run of a road was refused.
  bool refused() const { return refused_; }
  // Moves the focus on to the next control of a chain.
  static void focusnext(QWidget* next);

  // Runs the leave road now, unless it is running already. True when it ran.
  bool runleave();
  // Whether the box's text has not been taken by a road yet, and whether
  // the leave road is owed after the enter road took it.
  bool pending() const { return edited_; }
  bool leaveowed() const { return owed_; }
  // How often each road ran (tests).
  int entercount() const { return enters_; }
  int leavecount() const { return leaves_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void queuedleave();
  void fit();
  void showwarning(const QString& text, warnicon icon = warnicon::exclamation);
  bool runroad(const road& r, bool& busy);
  friend pendingentry takepending(QWidget* window);

  road enter_;
  road leave_;
  bool inenter_ = false;
  bool inleave_ = false;
  bool leavequeued_ = false;
  bool refused_ = false;
  bool edited_ = false;   // text changed since a road last took it
  bool owed_ = false;     // the enter road took the text, the leave road has not run since
  bool echoing_ = false;  // inside setvalue()
  bool quiet_ = false;    // warnings held back (the owed leave road)
  int enters_ = 0;
  int leaves_ = 0;
};

// Before a menu command acts on the case: runs the leave road of the input
// box that holds the focus in `window` (if it is one), so that a value typed
// but not confirmed is taken. True when a road ran.
bool takeentry(QWidget* window);

// The same, with what came of it: no input box had the focus (or its road
// was running already), its value was taken, or its text was refused as no
// number.
enum class pendingentry { none, taken, refused };
pendingentry takepending(QWidget* window);

// What a road of a box from a box table shows in its window: a text that is
// no number refused; the rewritten text; a number that did not fit warned
// about with the focus back; then the box's own follow-up (`shown`, e.g. a
// yield stress that followed the thickness); on Enter the warning with the
// focus back, or the next control (found by `control`); on leaving the
// warning with the focus back, the redraw of the box's sketch and the
// recalculation. A leave road that stopped (no number, a number that did
// not fit) redraws and recalculates when the road says the case changed
// since the last recalculation (boxtable.h); the box keeps its text.
//
// owedrecalc is that last step of a stopped road: when `owed`, runs
// `recalculate` (its redraw first) and gives the box its text back, as a
// recalculation that writes the case back into the boxes would replace it.
void owedrecalc(inputbox* w, bool owed, const std::function<void()>& recalculate);

template <class Tag>
void owedrecalc(inputbox* w, const frame::boxresult<Tag>& res, frame::road r, const std::function<void()>& recalc,
                const std::function<void(Tag)>& redraw) {
  owedrecalc(w, r == frame::road::leave && res.recalc, [&] {
    if (redraw && res.redraw != Tag{}) redraw(res.redraw);
    recalc();
  });
}

template <class Tag>
void showboxresult(inputbox* w, const frame::boxresult<Tag>& res, frame::road r,
                   const std::function<QWidget*(const std::string&)>& control,
                   const std::function<void()>& recalc, const std::function<void(Tag)>& redraw = {},
                   const std::function<void()>& shown = {}) {
  if (res.mismatch) {
    w->refuse();
    owedrecalc(w, res, r, recalc, redraw);
    return;
  }
  const warnicon icon = res.icon == frame::boxicon::information ? warnicon::information : warnicon::exclamation;
  if (res.rewrite) w->setvalue(res.text);
  if (res.overflow) {
    if (res.warning.empty()) {
      w->focusback();
    } else {
      w->warnandfocusback(res.warning, icon);
    }
    owedrecalc(w, res, r, recalc, redraw);
    return;
  }
  if (shown) shown();
  if (r == frame::road::enter) {
    if (!res.warning.empty()) {
      w->warnandfocusback(res.warning, icon);
    } else if (!res.next.empty()) {
      inputbox::focusnext(control(res.next));
    }
    return;
  }
  if (!res.warning.empty()) w->warnandfocusback(res.warning, icon);
  if (redraw && res.redraw != Tag{}) redraw(res.redraw);
  if (res.recalc) recalc();
}

}  // namespace frame::ui

