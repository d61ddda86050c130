// Dialogs wide enough for their titles: a window manager cuts a title that
// does not fit its window's title bar ("Reconhecimento…ses Gramaticais").
#pragma once

#include <QString>

class QDialog;

namespace velcora {

// The width a window needs for its title bar to show `titulo` whole: the
// title in the bold face of the application's font, with room beside it for
// the frame's icon and buttons.
int largura_para_titulo(const QString& titulo);

// Makes the dialog at least as wide as its title needs (a message box, which
// sizes itself from its layout, through its layout). A window of fixed size
// keeps its size: its title is short and fixed. Call it once the title and
// the contents are set.
void caber_titulo(QDialog* dialogo);

}  // namespace velcora
