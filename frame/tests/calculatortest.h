// Helpers of the main-window tests of a calculator on the shell: the window
// started as the program starts it, its recent list in a file of its own,
// its file dialogs answering from a list and its clock fixed at 9:05.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/core/recordingsurface.h"
#include "frame/tests/guitest.h"
#include "frame/ui/calculatorwindow.h"
#include "frame/ui/inputbox.h"
#include "frame/ui/printing.h"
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

// Prints the window's case through the Qt printer to the A4 PDF file
// `pdf`, as the print command does; the file's bytes ("" when none was
// written). With KORVEL_SHOTS set, a copy goes there for a look.
template <class W>
QByteArray printtopdf(startedwindow<W>& t, const QString& pdf) {
  frame::ui::qtprintdevice device(t.w.get(), pdf, [&pdf](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setOutputFileName(pdf);
    return true;
  });
  t->printer = [&t, &device](const frame::reportprocedure& report) {
    frame::ui::printjob(t.w.get(), device, report);
  };
  t->printcase();
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return {};
  if (qEnvironmentVariableIsSet("KORVEL_SHOTS")) {
    const QString copy = QDir(qEnvironmentVariable("KORVEL_SHOTS")).filePath(QFileInfo(pdf).fileName());
    QFile::remove(copy);
    QFile::copy(pdf, copy);
  }
  return f.readAll();
}

// The number of pages of a PDF file's bytes.
inline int pdfpages(const QByteArray& bytes) {
  return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "));
}

// Types `text` into a box as a user who gives it the focus, selects all and
// types.
inline void typeinto(frame::ui::inputbox* b, const QString& text) {
  b->setFocus(Qt::TabFocusReason);
  settle();
  b->selectAll();
  b->insert(text);
}

// The report of the window's case as Print draws it now, on an A4 page of
// the recording surface.
template <class T>
std::vector<frame::drawop> printednow(T& t) {
  frame::recordingsurface page(11906, 16838);
  t->describedas().printreport(page);
  return page.ops();
}

// Every label of the window: its name, text and background.
inline std::vector<std::string> labelsnow(const QWidget* w) {
  std::vector<std::string> out;
  for (const QLabel* l : w->findChildren<QLabel*>()) {
    out.push_back(l->objectName().toStdString() + " '" + l->text().toStdString() + "' " +
                  l->palette().color(QPalette::Window).name().toStdString());
  }
  return out;
}

// Expects the window to show and print the results of the case as stored:
// recalculating the case now changes none of its labels and nothing of its
// report. `t` holds the started window (startedwindow, or a calculator's
// own holder with w and operator->).
template <class T>
void expectresultsofstoredcase(T& t) {
  const std::vector<frame::drawop> report = printednow(t);
  const std::vector<std::string> labels = labelsnow(t.w.get());
  t->describedas().recalculate();
  settle();
  EXPECT_EQ(labelsnow(t.w.get()), labels);
  const std::vector<frame::drawop> again = printednow(t);
  EXPECT_EQ(again.size(), report.size());
  for (std::size_t i = 0; i < std::min(again.size(), report.size()); ++i) {
    if (!(again[i] == report[i])) {
      ADD_FAILURE() << "the report prints \"" << report[i].text << "\" where the case as stored gives \""
                    << again[i].text << "\"";
      break;
    }
  }
}

// A label standing before `next` shows its whole text and leaves a gap to it.
inline void expectroomfor(const QLabel* l, const QWidget* next) {
  ASSERT_NE(l, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
  EXPECT_LT(l->geometry().right() + 2, next->x()) << l->objectName().toStdString();
}

// A control lies wholly inside its container, so all its borders show.
inline void expectinside(const QWidget* w) {
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
}

}  // namespace korveltest
