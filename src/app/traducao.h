// Qt's own texts (standard buttons, file dialogs, message boxes) in
// Portuguese, like the rest of the program.
#pragma once

class QCoreApplication;

namespace velcora {

// Installs Qt's Portuguese translation of its base texts into `aplicacao`:
// the system locale's when it is a Portuguese one that is installed, else
// Brazilian Portuguese. Makes that locale the default one (numbers and dates
// in the dialogs). Returns false when no Portuguese translation is installed
// (the dialogs then stay in Qt's English).
bool carregar_traducoes(QCoreApplication& aplicacao);

}  // namespace velcora
