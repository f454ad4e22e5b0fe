// Helpers of the main-window tests: the window started as the program
// starts it (frame/tests/calculatortest.h), with its boxes and result
// labels by name.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPalette>

#include "frame/tests/calculatortest.h"
#include "obrin1/ui/obrin1.h"

namespace obrin1test {

struct window : korveltest::startedwindow<obrin1::ui::obrin1> {
  using startedwindow::startedwindow;
  frame::ui::inputbox* box(const char* name) const { return w->input(name); }
  QString label(const char* name) const { return w->resultlabel(name)->text(); }
  QColor back(const char* name) const { return w->resultlabel(name)->palette().color(QPalette::Window); }
};

inline void type(frame::ui::inputbox* b, const QString& text) { korveltest::typeinto(b, text); }

}  // namespace obrin1test
