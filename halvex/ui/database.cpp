/*
 * Runs a modal window that works on the calculator's own records through the references in host_,
 * so what it loads stays there after it closes and the calculator must outlive it. Opening a file
 * reads it into the shared batch, fills the list and loads record 0; a pick loads the record at
 * the picked position. Open, pick and save meet in showrecord, which computes one record and
 * passes the result to the showcase callback. Until a batch has been read, batchcount is 0, and
 * picks and saves do nothing.
 */
#include "halvex/ui/database.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "frame/ui/application.h"
#include "frame/ui/textfit.h"
#include "frame/ui/twips.h"
#include "frame/ui/warning.h"

namespace halvex::ui {

using frame::ui::qs;
using frame::ui::ss;

namespace {

constexpr const char* caption = "Database File";
constexpr const char* captionprefix = "HALVEX: ";

// The window's client area and controls, in twips.
constexpr double clientwidth = 6780;
// The right column ends at 3525 + 3015 = 6540, which leaves 240 to the edge, the same as the left
// margin. A wider control needs a wider client area, since the window has a fixed size.
constexpr double clientheight = 2205;

// Returns an empty string for Cancel and for an empty selection; the caller takes both as Cancel.
QString openwithdialog(QWidget* parent, const QString& startdir) {
  QFileDialog d(parent, QString(), startdir, "*.hvi");
  d.setAcceptMode(QFileDialog::AcceptOpen);
  // A typed name that does not exist comes back, and is told so.
  d.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets this one, so "deck" comes back as "deck.hvi".
  d.setDefaultSuffix("hvi");
  d.setOption(QFileDialog::DontUseNativeDialog);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}

}  // namespace

// Only lists a batch that was read before and computes nothing, so the main window keeps its case
// until the user opens a file or picks an entry.
database::database(QWidget* mainwindow, databasehost host)
    : QDialog(mainwindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      host_(std::move(host)),
      chooser_([this](const QString& dir) { return openwithdialog(this, dir); }) {
  setObjectName("database");
  setModal(true);
  QFont tahoma(frame::ui::facefamily("Tahoma"));
  tahoma.setPointSizeF(8.25);
  setFont(tahoma);
  setWindowTitle(caption);
  setFixedSize(frame::ui::pxx(clientwidth), frame::ui::pxy(clientheight));

  using frame::ui::addbutton;
  opendatabase_ = addbutton(this, "opendatabase", "Open Input Database File", 240, 240, 3015, 495);
  command4_ = addbutton(this, "Command4", "Save Result to Database File", 240, 900, 3015, 495);
  text1_ = new QLineEdit("Show results for stiffner:", this);
  text1_->setObjectName("Text1");
  text1_->setReadOnly(true);
  text1_->setFocusPolicy(Qt::NoFocus);
  frame::ui::place(text1_, 3525, 240, 3015, 315);
  cbodatabase_ = frame::ui::addcombo(this, "cbodatabase", 3525, 600, 3015, 315);
  command1_ = addbutton(this, "Command1", "OK", 4425, 1485, 1215, 495);

  connect(opendatabase_, &QPushButton::clicked, this, [this] { opendatabase(); });
  connect(command4_, &QPushButton::clicked, this, [this] { saveresult(); });
  connect(command1_, &QPushButton::clicked, this, &QDialog::accept);
  // The signal activated comes from a choice by the user, also when the current entry is chosen
  // again, so picking the same case computes it again. Setting the index in code does not reach
  // pick.
  connect(cbodatabase_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick(i); });

  // A batch read earlier in this run is listed again; before any, the list
  // holds one entry "1" and stays hidden, and there is nothing to save.
  if (host_.batch.batchcount > 0) {
    fill();
    QSignalBlocker block(cbodatabase_);
    // Has to follow fill, because clearing and refilling the list resets its current index.
    cbodatabase_->setCurrentIndex(host_.batch.batchsel);
  } else {
    cbodatabase_->addItem("1");
    cbodatabase_->setCurrentIndex(0);
    cbodatabase_->setVisible(false);
  }
  command4_->setEnabled(host_.batch.batchcount > 0);
  frame::ui::fittexts(this);
  placeonscreen(mainwindow);
}

void database::placeonscreen(const QWidget* mainwindow) {
  // Its top halfway down the free height of the screen, its middle at a
  // quarter of the screen's width.
  const QScreen* screen = mainwindow != nullptr ? mainwindow->screen() : QGuiApplication::primaryScreen();
  // Without a screen the position is left to Qt.
  if (screen == nullptr) return;
  QSize outer = size();
  // The frame of this window is not known before it is shown, so the border and title bar of the
  // main window are added instead.
  if (mainwindow != nullptr) outer += mainwindow->frameGeometry().size() - mainwindow->geometry().size();
  const QRect s = screen->geometry();
  // On a screen of 1920 by 1080 at the origin, an outer size of 460 by 180 gives x = 480 - 230 =
  // 250 and y = 900 / 2 = 450. Adding left and top keeps the window on the right screen when there
  // are several.
  move(s.left() + s.width() / 4 - outer.width() / 2, s.top() + (s.height() - outer.height()) / 2);
}

void database::opendatabase() {
  const QString path = chooser_(qs(host_.app.lastdir));
  if (path.isEmpty()) return;  // Cancel
  openfile(path);
}

bool database::openfile(const QString& path) {
  // An empty message means success. The return below comes before the folder, title and list are
  // touched.
  const std::string message = readdbfile(ss(path), host_.tables, host_.batch, host_.pc.input);
  if (!message.empty()) {
    frame::ui::warn(this, message);
    return false;
  }
  host_.app.lastdir = ss(QFileInfo(path).absolutePath());
  setWindowTitle(captionprefix + path);
  fill();
  {
    QSignalBlocker block(cbodatabase_);
    cbodatabase_->setCurrentIndex(0);
  }
  cbodatabase_->setVisible(true);
  command4_->setEnabled(true);
  // The return value tells about the reading only: a first record that cannot be loaded brings its
  // own warning, and the result is still true.
  showrecord(0);
  return true;
}

// Keeps list position and record index equal, which pick and batchsel rely on. Entries with the
// same identification stay separate, so the list must not be sorted or thinned out.
void database::fill() {
  QSignalBlocker block(cbodatabase_);
  cbodatabase_->clear();
  for (int i = 0; i < host_.batch.batchcount; ++i) {
    cbodatabase_->addItem(qs(host_.batch.records[static_cast<std::size_t>(i)].ident));
  }
  frame::ui::fittext(cbodatabase_);
}

void database::pick(int index) {
  if (host_.batch.batchcount < 1) return;  // the entry "1" before any batch
  showrecord(index);
}

void database::showrecord(int index) {
  const dbrecordresult r = calcdbrecord(host_.batch, index, host_.pc, host_.profile, host_.props,
                                        host_.tables, host_.matpl, host_.matst);
  // A record that fails leaves batchsel at the last one loaded, and the main window is not told to
  // redraw.
  if (!r.loaded) {
    frame::ui::warn(this, r.message);
    return;
  }
  host_.batch.batchsel = static_cast<std::int16_t>(index);
  for (const std::string& w : r.report.warnings) frame::ui::warn(this, w);
  if (host_.showcase) host_.showcase(r);
}

bool database::saveresult() {
  if (host_.batch.batchcount < 1) return false;
  const std::string out = resultpath(host_.batch.batchfile);
  // The run is handed the same case, profile and section records that the main window shows, hence
  // the reload of record 0 below.
  const std::string message = writedbfile(out, host_.batch, host_.pc, host_.profile, host_.props,
                                          host_.tables, host_.matpl, host_.matst);
  if (!message.empty()) {
    frame::ui::warn(this, message);
    return false;
  }
  // The main window shows the first case again, as after Open.
  {
    QSignalBlocker block(cbodatabase_);
    cbodatabase_->setCurrentIndex(0);
  }
  showrecord(0);
  return true;
}

}  // namespace halvex::ui
