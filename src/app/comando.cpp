// Error reporting and file dialogs for the window commands.
#include "app/comando.h"

#include <QFileInfo>
#include <exception>

#include "app/texto_editor.h"
#include "store/arquivo_texto.h"

namespace velcora {

namespace {

// Makes the chosen file's folder the working folder; passes the answer on.
std::optional<QString> guardar_pasta(EstadoTrabalho& estado, std::optional<QString> escolhido) {
  if (escolhido) estado.pasta_escolhida(caminho_de(QFileInfo(*escolhido).absolutePath()));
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

std::optional<QString> executar_OpenDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado) {
  return guardar_pasta(estado, plataforma.OpenDialog(janela));
}

std::optional<QString> executar_SaveDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado) {
  return guardar_pasta(estado, plataforma.SaveDialog(janela));
}

}  // namespace velcora
