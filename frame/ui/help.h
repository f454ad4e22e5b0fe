// Help: each calculator's help is a set of HTML pages beside the program
// (frame/core/calculators.h: <program folder>/<program>-help/index.html and
// its sibling pages), shown in the suite's own help viewer. The viewer is a
// window of its own, owned by no calculator window, so the calculator stays
// usable while it is open; one viewer serves the program.
//
// The viewer has two tabs beside the page: "Contents" lists the pages in
// the order the contents page links them, "Search" finds the pages that hold
// every word typed (frame/core/helpindex.h). Links between the pages work;
// links that leave the help folder are not followed. Escape closes it.
//
// Help > Contents and Help > Search of a main window:
//   frame::ui::helpcontents(this, state.apppath, frame::calculator::halvex);
//   frame::ui::helpsearch(this, state.apppath, frame::calculator::halvex);
// Both resolve the help folder against the program folder given (never the
// current folder; an empty folder means the running program's). When the
// contents page is missing they warn "can't find file - " and its path.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "frame/core/calculators.h"
#include "frame/core/helpindex.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace frame::ui {

class helpviewer : public QWidget {
  Q_OBJECT
 public:
  helpviewer(const QString& folder, const QString& title);

  // The contents tab and the contents page.
  void showcontents();
  // The search tab, the focus in its query box.
  void showsearch();
  // Lists the pages that hold every word of `query`; returns their titles.
  QStringList search(const QString& query);
  // Shows a page of the folder by file name ("inputs.html").
  void openpage(const QString& file);

  QString folder() const { return folder_; }
  QString currentfile() const;
  QTextBrowser* browser() const { return browser_; }
  QTabWidget* tabs() const { return tabs_; }
  QLineEdit* querybox() const { return query_; }
  QListWidget* resultlist() const { return results_; }

 protected:
  // Escape closes the viewer, wherever its focus is.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void follow(const QUrl& url);
  void showhit(int row);

  QString folder_;
  std::vector<frame::helppage> pages_;
  std::vector<frame::helphit> hits_;
  QTabWidget* tabs_;
  QListWidget* contents_;
  QLineEdit* query_;
  QListWidget* results_;
  QTextBrowser* browser_;
};

// Open the viewer on the calculator's help; null when its contents page is
// missing (after the warning).
helpviewer* helpcontents(QWidget* parent, const std::string& programfolder, frame::calculator c);
helpviewer* helpsearch(QWidget* parent, const std::string& programfolder, frame::calculator c);

// The open viewer, or null (tests).
helpviewer* openhelpviewer();

}  // namespace frame::ui
