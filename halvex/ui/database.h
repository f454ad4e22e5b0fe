// The batch window "Database File": opens a batch input file (.hvi), lists
// its cases by identification, shows a chosen case in the main window
// (inputs, load sketch, results) and writes the batch output file (.hvo).
//
// It works on the calculator's own case records: a loaded case stays in the
// main window when the window closes. The main window opens it modally
// through its activation, from the "&Database" menu entry:
//
//   (the shell's menu command has taken the pending entry)
//   halvex::ui::database d(this, host);
//   act.execmodal(d);
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "frame/core/appstate.h"
#include "frame/core/mattable.h"
#include "halvex/core/batch.h"
#include "panelchecks/core/panelcase.h"
#include "profiles/core/profile.h"
#include "profiles/core/proftables.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace halvex::ui {

// What the batch window works on, all owned by the calculator.
struct databasehost {
  frame::appstate& app;  // lastdir: where the open dialog starts
  halvex::batchdata& batch;
  panelchecks::panelcase& pc;
  profiles::stiffprofile& profile;
  profiles::sectionprops& props;
  const profiles::proftables& tables;
  const frame::mattable& matpl;
  const frame::mattable& matst;
  // Shows the case just loaded in the main window: the profile caption,
  // the input echo, the load sketch and the results.
  std::function<void(const halvex::dbrecordresult&)> showcase;
};

class database : public QDialog {
  Q_OBJECT
 public:
  database(QWidget* mainwindow, databasehost host);

  // Open Input Database File: the open dialog, then openfile. Cancel does
  // nothing.
  void opendatabase();
  // Reads `path` and, when it is good, lists its cases and shows the first.
  // A bad file brings its message and changes nothing. True when read.
  bool openfile(const QString& path);
  // A pick in the list: shows record `index`.
  void pick(int index);
  // Save Result to Database File: computes every case and writes the
  // output file beside the input file; then the first case is shown again.
  // A failure brings its message. True when written.
  bool saveresult();

  // Tests: the open dialog's answer ("" for Cancel) instead of the dialog.
  void setfilechooser(std::function<QString(const QString& startdir)> chooser) {
    chooser_ = std::move(chooser);
  }

  QComboBox* list() const { return cbodatabase_; }
  QPushButton* openbutton() const { return opendatabase_; }
  QPushButton* savebutton() const { return command4_; }
  QPushButton* okbutton() const { return command1_; }

 private:
  void fill();
  void showrecord(int index);
  void placeonscreen(const QWidget* mainwindow);

  databasehost host_;
  std::function<QString(const QString&)> chooser_;
  QPushButton* opendatabase_ = nullptr;
  QPushButton* command4_ = nullptr;
  QPushButton* command1_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QComboBox* cbodatabase_ = nullptr;
};

}  // namespace halvex::ui
