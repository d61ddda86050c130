// Error reporting and file dialogs for the window commands.
#include "app/comando.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "store/arquivo_texto.h"

namespace velcora {

namespace {

// Makes the chosen file's folder the working directory; passes the answer on.
std::optional<QString> mudar_para_a_pasta(std::optional<QString> escolhido) {
  if (escolhido) QDir::setCurrent(QFileInfo(*escolhido).absolutePath());
  return escolhido;
}

}  // namespace

void executar_comando(Plataforma& plataforma, QWidget* janela, const std::function<void()>& passos) {
  try {
    passos();
  } catch (const ErroES& e) {
    plataforma.mostrar_erro(janela, QString::fromStdString(e.what()));
  } catch (const std::exception& e) {
    plataforma.mostrar_erro(janela, QString::fromStdString(e.what()));
  }
}

std::optional<QString> executar_OpenDialog(Plataforma& plataforma, QWidget* janela) {
  return mudar_para_a_pasta(plataforma.OpenDialog(janela));
}

std::optional<QString> executar_SaveDialog(Plataforma& plataforma, QWidget* janela) {
  return mudar_para_a_pasta(plataforma.SaveDialog(janela));
}

}  // namespace velcora
