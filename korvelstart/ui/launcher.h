// The launcher's one window: a title panel, one picture button per
// calculator and an Exit button. A calculator button starts that calculator
// from the launcher's own folder and closes the launcher; when the
// calculator cannot be started, a warning names its program file and the
// launcher stays open.
#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace frame::ui {
class picturebutton;
}

namespace korvelstart {

// A panel of one colour (the picture boxes `pic1` and `pic2`).
class panel : public QWidget {
  Q_OBJECT
 public:
  panel(QWidget* parent, const QColor& back);
};

class Korvel_DnV : public QWidget {
  Q_OBJECT
 public:
  // `programfolder`: where the calculators lie (the launcher's own folder).
  explicit Korvel_DnV(std::string programfolder);

  QWidget* pic1 = nullptr;
  QWidget* pic2 = nullptr;
  QLabel* pr21 = nullptr;
  QLabel* pr23 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  frame::ui::picturebutton* Command3 = nullptr;       // OBRIN1
  frame::ui::picturebutton* Command4 = nullptr;       // OBRIN2
  frame::ui::picturebutton* cmd_halvex = nullptr;     // HALVEX
  frame::ui::picturebutton* Command1 = nullptr;       // WENDRIX, the default
  frame::ui::picturebutton* cmd_halvex_db = nullptr;  // the batch edition, never shown
  frame::ui::picturebutton* Command9 = nullptr;       // Exit

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void load();
  void start(const char* program);
  std::string folder_;
};

}  // namespace korvelstart
