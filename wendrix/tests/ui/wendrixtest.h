// Helpers of the girder main-window tests: the window started as the
// program starts it (frame/tests/calculatortest.h), with its boxes by name.
#pragma once

#include <QString>

#include "frame/tests/calculatortest.h"
#include "wendrix/ui/wendrix.h"

namespace wendrixtest {

struct window : korveltest::startedwindow<wendrix::ui::wendrix> {
  using startedwindow::startedwindow;
  frame::ui::inputbox* box(wendrix::box b) const { return w->input(b); }
};

inline void type(frame::ui::inputbox* b, const QString& text) { korveltest::typeinto(b, text); }

}  // namespace wendrixtest
