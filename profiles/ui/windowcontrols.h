// The controls the panel and the girder window both have, by their names in
// the designs: the frames "General Input" (fr1, its panel pic1), the
// geometry and stresses frame (fr2, its panel pic2, with fr21 and its
// sketch Pic21, fr22 and its load sketch pic22), the result frame fr3 with
// the result picture pic31, the profile caption stiffprof, the profile menu
// mnustiff, and the profile-end tab (profiles/ui/endtab.h). Each window
// builds them in its own places and adds its own controls.
#pragma once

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
};

}  // namespace profiles::ui
