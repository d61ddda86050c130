// velcora: the desktop program. Starts the windows and runs the event loop
// until the main window is closed. A file named on the command line (as a
// file manager passes it) is opened as Open would; with none, the program
// starts with no grammar.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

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
  QApplication::setApplicationVersion(QStringLiteral(VELCORA_VERSAO));
  QApplication::setApplicationDisplayName(QString());
  QApplication::setWindowIcon(velcora::icone_do_programa());
  velcora::carregar_traducoes(aplicacao);

  QCommandLineParser linha;
  linha.setApplicationDescription(QStringLiteral("Reduz gramáticas entre DCG, LFG e GPSG e mostra cada passo."));
  linha.addHelpOption();
  linha.addVersionOption();
  linha.addPositionalArgument(QStringLiteral("arquivo"), QStringLiteral("a gramática a abrir (.dcg, .lfg ou .gps)"),
                              QStringLiteral("[ARQUIVO]"));
  linha.process(aplicacao);
  const QStringList arquivos = linha.positionalArguments();
  if (arquivos.size() > 1) {
    std::fprintf(stderr, "velcora: abre-se uma gramática por vez; foram dados %lld arquivos.\n",
                 static_cast<long long>(arquivos.size()));
    return 2;
  }
  // Made absolute before the program may change its working folder.
  const QString arquivo = arquivos.isEmpty() ? QString() : QFileInfo(arquivos.front()).absoluteFilePath();

  velcora::PlataformaQt plataforma;
  velcora::Programa programa(plataforma);
  programa.MainForm->show();
  // Once the loop runs, so that an error box has its window on screen.
  if (!arquivo.isEmpty())
    QTimer::singleShot(0, programa.MainForm.get(), [&programa, arquivo] { programa.MainForm->abrir_ao_iniciar(arquivo); });
  return QApplication::exec();
}
