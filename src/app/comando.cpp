// Error reporting and file dialogs for the window commands.
#include "app/comando.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "app/preferencias.h"
#include "app/texto_editor.h"
#include "store/arquivo_texto.h"

namespace velcora {

namespace {

// Makes the chosen file's folder the working folder; passes the answer on.
std::optional<QString> guardar_pasta(EstadoTrabalho& estado, std::optional<QString> escolhido) {
  // No choice passes through untouched, so a dialog that returns no file changes neither the
  // current folder nor the remembered one.
  if (escolhido) {
    const QString pasta = QFileInfo(*escolhido).absolutePath();
    // pedido() reads this state again for the next dialog, which therefore opens where the last
    // file was chosen.
    estado.pasta_escolhida(caminho_de(pasta));
    Preferencias::lembrar_pasta(pasta);
  }
  return escolhido;
}

PedidoArquivo pedido(const EstadoTrabalho& estado, bool gramaticas, const QString& nome) {
  PedidoArquivo p;
  p.pasta = exibir(estado.pasta_de_trabalho());
  p.nome = nome;
  p.gramaticas = gramaticas;
  return p;
}

}  // namespace

// Runs `passos` at once on the caller's thread; what it did before throwing is not undone.
void executar_comando(Plataforma& plataforma, QWidget* janela, const std::function<void()>& passos) {
  try {
    passos();
  } catch (const ErroES& e) {
    plataforma.mostrar_erro(janela, QString::fromStdString(e.what()));
  } catch (const std::exception& e) {
    plataforma.mostrar_erro(janela, QString::fromStdString(e.what()));
  }
}

std::optional<QString> executar_OpenDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado,
                                           bool gramaticas) {
  return guardar_pasta(estado, plataforma.OpenDialog(janela, pedido(estado, gramaticas, QString())));
}

std::optional<QString> executar_SaveDialog(Plataforma& plataforma, QWidget* janela, EstadoTrabalho& estado,
                                           bool gramaticas, const QString& nome) {
  return guardar_pasta(estado, plataforma.SaveDialog(janela, pedido(estado, gramaticas, nome)));
}

// The exists() overload used here throws when the file's status cannot be read, so callers should
// run inside executar_comando to have that reported.
bool pode_gravar(Plataforma& plataforma, const std::filesystem::path& arquivo) {
  if (!std::filesystem::exists(arquivo)) return true;
  const std::string pergunta = "O arquivo \"" + exibir(arquivo).toStdString() + "\" já existe. Deseja substituí-lo?";
  // Any answer other than `sim` counts as a refusal.
  return plataforma.mensagem(QString::fromStdString(pergunta), TipoMensagem::confirmacao, {Botao::sim, Botao::nao}) == Botao::sim;
}

QString exibir(const std::filesystem::path& arquivo) {
#ifdef _WIN32
  // Windows paths are UTF-16 inside, so going through wide characters keeps letters that the
  // narrow code page lacks.
  return QString::fromStdWString(arquivo.wstring());
#else
  // Elsewhere a path is plain bytes, which decodeName turns into text by Qt's file name encoding.
  return QFile::decodeName(QByteArray::fromStdString(arquivo.string()));
#endif
}

}  // namespace velcora
