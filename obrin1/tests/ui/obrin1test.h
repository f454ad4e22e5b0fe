// Helpers of the main-window tests: a window started as the program starts
// it, with its recent list in a file of its own and its dialogs replaced.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>

#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/recentmenu.h"
#include "obrin1/ui/obrin1.h"

namespace obrin1test {

// A started, shown and activated main window; the file dialogs answer from
// `answers` (an empty answer is a cancel) and record what they were asked.
struct window {
  QTemporaryDir dir;
  std::unique_ptr<obrin1::ui::obrin1> w;
  std::deque<std::string> answers;
  std::vector<std::pair<frame::ui::filedialogkind, std::string>> asked;

  explicit window(bool show = true) {
    w = std::make_unique<obrin1::ui::obrin1>(frame::ui::filesettings(dir.filePath("recent.ini")));
    w->filedialog = [this](frame::ui::filedialogkind k, const std::string& folder) {
      asked.emplace_back(k, folder);
      if (answers.empty()) return std::string();
      std::string a = answers.front();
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
      korveltest::waitfor([this] { return w->activationsteps().count() > 0; });
      korveltest::settle();
    }
  }
  obrin1::ui::obrin1* operator->() const { return w.get(); }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
  frame::ui::inputbox* box(const char* name) const { return w->input(name); }
  QString label(const char* name) const { return w->resultlabel(name)->text(); }
  QColor back(const char* name) const { return w->resultlabel(name)->palette().color(QPalette::Window); }
};

// Types `text` into a box: gives it the focus and replaces its text, as a
// user who selects it all and types.
inline void type(frame::ui::inputbox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  b->selectAll();
  b->insert(text);
}

}  // namespace obrin1test
