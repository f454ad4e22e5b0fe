/*
 * Shows a folder of help pages in one window that is reused between calls. The two free functions
 * at the end go through openviewer, which checks that the contents page exists, then creates or
 * reuses the viewer and raises it; they then pick the tab. Inside the viewer, the contents list,
 * the search hits and the Contents button lead to openpage, while links clicked in a page go
 * through follow. The list rows are plain indexes into pages_ and hits_, so lists and vectors must
 * be filled together and in the same order.
 */
#include "frame/ui/help.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <algorithm>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "frame/core/mattable.h"
#include "frame/ui/application.h"
#include "frame/ui/warning.h"

namespace frame::ui {

namespace {
// A QPointer, because the viewer deletes itself when closed: the pointer then turns null by
// itself, and the next request builds a new window.
QPointer<helpviewer>& viewer() {
  static QPointer<helpviewer> v;
  return v;
}
}  // namespace

// The folder is kept as an absolute path because follow() and openviewer() compare it as text with
// absolute paths.
helpviewer::helpviewer(const QString& folder, const QString& title)
    : QWidget(nullptr, Qt::Window), folder_(QDir(folder).absolutePath()) {
  setObjectName("helpviewer");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  pages_ = frame::readhelpfolder(folder_.toStdString());

  auto* split = new QSplitter(this);
  tabs_ = new QTabWidget(split);

  auto* contentspane = new QWidget;
  auto* cl = new QVBoxLayout(contentspane);
  contents_ = new QListWidget;
  contents_->setObjectName("contentslist");
  // Row i of the list is pages_[i]; the activation handler and openpage() rely on this, so the
  // list must not be sorted or filtered on its own.
  for (const auto& p : pages_) contents_->addItem(QString::fromStdString(p.title));
  cl->addWidget(contents_);
  tabs_->addTab(contentspane, "Contents");

  auto* searchpane = new QWidget;
  auto* sl = new QVBoxLayout(searchpane);
  sl->addWidget(new QLabel("Type in the word(s) to search for:"));
  query_ = new QLineEdit;
  query_->setObjectName("query");
  sl->addWidget(query_);
  auto* list = new QPushButton("&List Topics");
  list->setAutoDefault(false);
  sl->addWidget(list, 0, Qt::AlignRight);
  sl->addWidget(new QLabel("Select topic to display:"));
  results_ = new QListWidget;
  results_->setObjectName("results");
  sl->addWidget(results_);
  auto* display = new QPushButton("&Display");
  display->setAutoDefault(false);
  sl->addWidget(display, 0, Qt::AlignRight);
  tabs_->addTab(searchpane, "Search");

  browser_ = new QTextBrowser(split);
  browser_->setObjectName("page");
  // The browser then only reports a clicked link through anchorClicked and does not load it, which
  // leaves the decision to follow().
  browser_->setOpenLinks(false);
  browser_->setSearchPaths({folder_});
  QFont pagefont = browser_->font();
  pagefont.setPointSizeF(10);
  browser_->setFont(pagefont);
  split->addWidget(tabs_);
  split->addWidget(browser_);
  split->setStretchFactor(1, 3);
  // The contents pane as wide as its longest title needs (its list's frame,
  // item margins, the tab pane's margins and a scroll bar beside it), so no
  // title is cut or scrolls sideways; the page keeps the rest.
  int titles = 0;
  for (const auto& p : pages_) {
    titles = std::max(titles, contents_->fontMetrics().horizontalAdvance(QString::fromStdString(p.title)));
  }
  const int scrollbar = contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, contents_);
  // With a longest title of 300 pixels, a frame of 1 and a scroll bar of 16, the pane is 300 + 2 +
  // 8 + 16 + 24 = 350, the page gets its minimum of 620 and the window becomes 980 wide. Short
  // titles give 230, 620 and 880.
  const int pane = std::max(230, titles + 2 * contents_->frameWidth() + 8 + scrollbar + 2 * 12);
  split->setSizes({pane, std::max(620, 850 - pane)});

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(4, 4, 4, 4);
  auto* buttons = new QHBoxLayout;
  auto* back = new QPushButton("&Back");
  auto* forward = new QPushButton("&Forward");
  auto* home = new QPushButton("&Contents");
  for (auto* b : {back, forward, home}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  top->addLayout(buttons);
  top->addWidget(split, 1);
  resize(std::max(880, pane + 620 + 10), 620);

  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // The browser signals only changes in its history, so the buttons need their disabled state set
  // here for the start.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(home, &QPushButton::clicked, this, &helpviewer::showcontents);
  connect(browser_, &QTextBrowser::anchorClicked, this, &helpviewer::follow);
  connect(contents_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int row = contents_->row(item);
    if (row >= 0 && row < static_cast<int>(pages_.size())) {
      openpage(QString::fromStdString(pages_[static_cast<std::size_t>(row)].file));
    }
  });
  // A single click counts as an activation too, so it opens the page just as Enter does.
  connect(contents_, &QListWidget::itemClicked, contents_, &QListWidget::itemActivated);
  auto run = [this] { search(query_->text()); };
  connect(query_, &QLineEdit::returnPressed, this, run);
  connect(list, &QPushButton::clicked, this, run);
  connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { showhit(results_->row(item)); });
  connect(display, &QPushButton::clicked, this, [this] { showhit(results_->currentRow()); });
}

void helpviewer::showcontents() {
  tabs_->setCurrentIndex(0);
  openpage(QString::fromUtf8(frame::helpcontentspage));
  contents_->setCurrentRow(0);
}

void helpviewer::showsearch() {
  tabs_->setCurrentIndex(1);
  // A page already being read stays in place; only a fresh viewer gets the contents page beside
  // the search tab.
  if (browser_->source().isEmpty()) openpage(QString::fromUtf8(frame::helpcontentspage));
  query_->setFocus(Qt::OtherFocusReason);
  query_->selectAll();
}

QStringList helpviewer::search(const QString& query) {
  // The hits are replaced before the list is refilled, so a result row leads to the hit of the
  // same number. Each hit holds an index into pages_, not a title or file name.
  hits_ = frame::searchhelp(pages_, query.toStdString());
  results_->clear();
  QStringList titles;
  for (const auto& h : hits_) titles << QString::fromStdString(pages_[h.page].title);
  results_->addItems(titles);
  if (!titles.isEmpty()) results_->setCurrentRow(0);
  return titles;
}

void helpviewer::showhit(int row) {
  // The Display button passes currentRow(), which is -1 while nothing is selected.
  if (row < 0 || row >= static_cast<int>(hits_.size())) return;
  openpage(QString::fromStdString(pages_[hits_[static_cast<std::size_t>(row)].page].file));
  // The words come from the query box as it reads now, and only the first is looked for in the
  // page: "plate load" selects the next "plate".
  const QStringList words = query_->text().split(' ', Qt::SkipEmptyParts);
  if (!words.isEmpty()) browser_->find(words.first());
}

void helpviewer::openpage(const QString& file) {
  const QString path = QDir(folder_).filePath(file);
  // When the page is missing, the warning is all that happens: the page shown and the selected row
  // stay as they were.
  if (!QFileInfo(path).isFile()) {
    warn(this, QString::fromUtf8(frame::cantfindfile) + QDir::toNativeSeparators(path));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(path));
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // Selecting the row activates nothing, so this does not call openpage() again.
    if (QString::fromStdString(pages_[i].file) == file) contents_->setCurrentRow(static_cast<int>(i));
  }
}

QString helpviewer::currentfile() const { return browser_->source().toLocalFile(); }

void helpviewer::keyPressEvent(QKeyEvent* e) {
  // The page, the lists and the query box leave Escape to the window.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void helpviewer::follow(const QUrl& url) {
  if (url.scheme().isEmpty() || url.isLocalFile()) {
    // A relative link counts from the page shown: in /h/inputs.html, "index.html" becomes
    // /h/index.html and passes the folder test below, while "../a.html" becomes /a.html and is
    // ignored.
    const QUrl target = browser_->source().resolved(url);
    if (target.isLocalFile()) {
      const QFileInfo fi(target.toLocalFile());
      // Only pages of this help folder.
      if (fi.absolutePath() == folder_) {
        // A link within the current page only scrolls, without loading the page again.
        if (target.path() == browser_->source().path() && target.hasFragment()) {
          browser_->scrollToAnchor(target.fragment());
        } else if (fi.isFile()) {
          browser_->setSource(target);
        }
      }
    }
  }
}

namespace {
helpviewer* openviewer(QWidget* parent, const std::string& programfolder, frame::calculator c) {
  const std::string base = programfolder.empty() ? frame::ui::programfolder() : programfolder;
  const QString contents = QString::fromStdString(frame::helpcontentsfile(base, c));
  if (!QFileInfo(contents).isFile()) {
    warn(parent, QString::fromUtf8(frame::cantfindfile) + QDir::toNativeSeparators(contents));
    return nullptr;
  }
  const QString folder = QFileInfo(contents).absolutePath();
  // Another help folder needs a new viewer, since the pages are read once, in the constructor.
  if (viewer() && viewer()->folder() != folder) {
    viewer()->close();
    // Closing deletes the window only later, from the event loop, so the pointer is cleared by
    // hand; otherwise the test below would still find the old viewer.
    viewer() = nullptr;
  }
  if (!viewer()) {
    viewer() = new helpviewer(folder, QString::fromUtf8(frame::calculatordata(c).title) + " Help");
  }
  viewer()->show();
  viewer()->raise();
  viewer()->activateWindow();
  return viewer();
}
}  // namespace

helpviewer* helpcontents(QWidget* parent, const std::string& programfolder, frame::calculator c) {
  helpviewer* v = openviewer(parent, programfolder, c);
  if (v != nullptr) v->showcontents();
  return v;
}

helpviewer* helpsearch(QWidget* parent, const std::string& programfolder, frame::calculator c) {
  helpviewer* v = openviewer(parent, programfolder, c);
  if (v != nullptr) v->showsearch();
  return v;
}

// Null before the first viewer is made and again once a closed one has been deleted.
helpviewer* openhelpviewer() { return viewer(); }

}  // namespace frame::ui
