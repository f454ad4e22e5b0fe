// The controls the panel and the girder window both have, by their names in
// the designs: the frames "General Input" (fr1, its panel pic1), the
// geometry and stresses frame (fr2, its panel pic2, with fr21 and its
// sketch Pic21, fr22 and its load sketch pic22), the result frame fr3 with
// the result picture pic31, the profile caption stiffprof, the profile menu
// mnustiff, and the profile-end tab (profiles/ui/endtab.h). Each window
// builds them in its own places and adds its own controls.
#pragma once

#include <QString>
#include <functional>

#include "frame/core/surface.h"
#include "profiles/ui/endtab.h"

class QGroupBox;
class QLabel;
class QMenu;
class QWidget;

namespace frame::ui {
class picturebox;
}  // namespace frame::ui

namespace profiles::ui {

struct windowcontrols : endtabcontrols {
  QGroupBox* fr1 = nullptr;
  QGroupBox* fr2 = nullptr;
  QGroupBox* fr3 = nullptr;
  QGroupBox* fr21 = nullptr;
  QGroupBox* fr22 = nullptr;
  QWidget* pic1 = nullptr;
  QWidget* pic2 = nullptr;
  frame::ui::picturebox* Pic21 = nullptr;
  frame::ui::picturebox* pic22 = nullptr;
  frame::ui::picturebox* pic31 = nullptr;
  QLabel* stiffprof = nullptr;
  QMenu* mnustiff = nullptr;

  // Where a window puts its three frames on its client area: fr1 and fr2
  // side by side, fr3 with pic31 below them.
  struct framesdesign {
    QString geometrycaption;  // fr2's caption
    double frameheight = 0;   // of fr1 and fr2
    double resulttop = 0;     // fr3
    double resultheight = 0;
    double picturetop = 0;  // pic31 inside fr3
    double pictureheight = 0;
    frame::fontspec resultfont;
  };
  // Builds fr1, fr2, fr3 and pic31; pic31 draws in character cells from
  // line 0.3 down with `results` (which moves y on).
  void addframes(QWidget* client, const framesdesign& d, std::function<void(frame::surface&, double& y)> results);
};

}  // namespace profiles::ui
