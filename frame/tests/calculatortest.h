// Helpers of the main-window tests of a calculator on the shell: the window
// started as the program starts it, its recent list in a file of its own,
// its file dialogs answering from a list and its clock fixed at 9:05.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/tests/guitest.h"
#include "frame/ui/calculatorwindow.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/recentmenu.h"

namespace korveltest {

template <class W>
struct startedwindow {
  QTemporaryDir dir;
  std::unique_ptr<W> w;
  // An empty answer is a cancel.
  std::deque<std::string> answers;
  std::vector<std::pair<frame::ui::filedialogkind, std::string>> asked;

  explicit startedwindow(bool show = true) {
    w = std::make_unique<W>(frame::ui::filesettings(dir.filePath("recent.ini")));
    w->filedialog = [this](frame::ui::filedialogkind k, const std::string& folder) {
      asked.emplace_back(k, folder);
      if (answers.empty()) return std::string();
      std::string a = std::move(answers.front());
      answers.pop_front();
      return a;
    };
    w->clock = [](std::string& date, int& hour, int& minute) {
      date = "31.12.2026";
      hour = 9;
      minute = 5;
    };
    if (show) {
      w->show();
      waitfor([this] { return w->activationsteps().count() > 0; });
      settle();
    }
  }
  W* operator->() const { return w.get(); }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Types `text` into a box as a user who gives it the focus, selects all and
// types.
inline void typeinto(frame::ui::inputbox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  settle();
  b->selectAll();
  b->insert(text);
}

}  // namespace korveltest
