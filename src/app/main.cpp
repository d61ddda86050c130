// velcora: the desktop program. Starts the windows and runs the event loop
// until the main window is closed.
#include <QApplication>

#include "app/icones.h"
#include "app/main_form.h"
#include "app/plataforma_qt.h"
#include "app/programa.h"
#include "app/traducao.h"
#include "store/descritores.h"
#include "store/plataforma.h"

int main(int argc, char** argv) {
  velcora::abrir_descritores_padrao();
  // A save past the file-size limit is an error the window shows, not the end of the program.
  velcora::plataforma::ignorar_sinais_de_gravacao();
  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(QStringLiteral("velcora"));
  QApplication::setApplicationDisplayName(QString());
  QApplication::setWindowIcon(velcora::icone_do_programa());
  velcora::carregar_traducoes(aplicacao);
  velcora::PlataformaQt plataforma;
  velcora::Programa programa(plataforma);
  programa.MainForm->show();
  return QApplication::exec();
}
