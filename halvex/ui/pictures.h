// The pictures of the main window that the program draws itself: the
// explanation of the two stiffener ends (the picture picsnco) and the small
// picture of the button that shows it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace halvex::ui {

// A continuous stiffener running through the girders beside a sniped one
// ending short of them, each with its caption.
QPixmap stiffenerendspicture();

// The button's picture: a stiffener between two girder webs.
QIcon stiffenerendsicon();

}  // namespace halvex::ui
