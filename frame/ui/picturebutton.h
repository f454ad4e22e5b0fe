// A graphical command button: a picture with the caption under it on a
// plain back colour, raised, and sunken while pressed. Without a picture the
// caption stands in the middle.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace frame::ui {

class picturebutton : public QPushButton {
  Q_OBJECT
 public:
  explicit picturebutton(const QString& caption, QWidget* parent = nullptr);
  void setpicture(const QPixmap& p);
  const QPixmap& picture() const { return picture_; }
  void setbackcolor(const QColor& c);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPixmap picture_;
  QColor back_{192, 192, 192};
};

}  // namespace frame::ui
