// Typing into the dialogs' boxes as the user does, for the dialog tests.
#pragma once

#include <QString>
#include <QTest>

#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"

namespace dialogtest {

// The focus into `w`; the box that had it is left (its road runs).
inline void focusinto(QWidget* w) {
  w->setFocus(Qt::OtherFocusReason);
  korveltest::settle();
}

// Text typed into the box that has the focus, then `key` (Enter or Tab).
inline void typeandpress(frame::ui::inputbox* b, const char* text, Qt::Key key) {
  b->setText(QString::fromUtf8(text));
  QTest::keyClick(b, key);
  korveltest::settle();
}

}  // namespace dialogtest
