// The pictures the windows show: the program's own icon and the style's
// glyphs on buttons, each read the cheap way, since they are made at start-up.
#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

namespace velcora {

// The program's icon: the application's, once main has set it; read from
// the resources otherwise (the window tests start no main).
QIcon icone_do_programa();

// The style's pixmap of `glifo` as an icon. The style's whole icon would read
// every size that it has, a good part of the program's start-up.
QIcon glifo_do_estilo(const QWidget* widget, QStyle::StandardPixmap glifo);

}  // namespace velcora
