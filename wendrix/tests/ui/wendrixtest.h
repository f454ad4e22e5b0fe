// Helpers of the girder main-window tests: a window started as the program starts
// it, with its recent list in a file of its own and its dialogs replaced.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <string>

#include "frame/tests/guitest.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/picturebox.h"
#include "frame/ui/twips.h"
#include "frame/ui/recentmenu.h"
#include "wendrix/ui/wendrix.h"

namespace wendrixtest {

// A started, shown and activated main window; the file dialogs answer from
// `answers` (an empty answer is a cancel) and record what they were asked.
struct window {
  QTemporaryDir dir;
  std::unique_ptr<wendrix::ui::wendrix> w;
  std::deque<std::string> answers;
  std::vector<std::pair<frame::ui::filedialogkind, std::string>> asked;

  explicit window(bool show = true) {
    w = std::make_unique<wendrix::ui::wendrix>(frame::ui::filesettings(dir.filePath("recent.ini")));
    w->filedialog = [this](frame::ui::filedialogkind k, const std::string& folder) {
      asked.emplace_back(k, folder);
      if (answers.empty()) return std::string();
      std::string a = answers.front();
      answers.pop_front();
      return a;
    };
    w->clock = [](std::string& date, int& hour, int& minute) {
      date = "24.12.2024";
      hour = 9;
      minute = 5;
    };
    if (show) {
      w->show();
      korveltest::waitfor([this] { return w->activationsteps().count() > 0; });
      korveltest::settle();
    }
  }
  wendrix::ui::wendrix* operator->() const { return w.get(); }
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
  frame::ui::inputbox* box(wendrix::box b) const { return w->input(b); }
};

// Types `text` into a box that has the focus: replaces its text, as a user
// who selects it all and types.
inline void type(frame::ui::inputbox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  korveltest::settle();
  b->selectAll();
  b->insert(text);
}

}  // namespace wendrixtest
