// What the windows ask of the platform: file dialogs, modal showing, the
// standard error box and the writers' questions, replaceable in tests.
#pragma once

#include <QString>
#include <optional>

#include "reducao/dialogos.h"
#include "store/formalismos.h"

class QDialog;
class QWidget;

namespace velcora {

// What a file dialog is asked for.
struct PedidoArquivo {
  QString pasta;             // the folder it opens in (empty: the platform's choice)
  QString nome;              // the name it suggests (save dialogs)
  bool gramaticas = false;   // offer the grammar files' filter first
  QString titulo;            // the dialog's caption when it says what is saved ("Exportar árvore")
  QString filtros;           // filters of their own, ";;"-separated, when not the grammars'
};

// The file filters of the grammar dialogs: the recognised spellings of the
// grammars' extensions, then every file.
inline QString filtro_de_gramaticas() {
  return QStringLiteral("Gramáticas (") + QString::fromStdString(padroes_de_gramatica()) + QStringLiteral(")");
}
inline constexpr const char* kFiltroTodos = "Todos os arquivos (*)";

// The Qt form of each part is PlataformaQt; tests answer from a script.
// MessageDlg and InputBox (from Dialogos) take and return Windows-1252, as
// the writers ask; the window's own messages, which name files, go through
// `mensagem` in Qt's text, so that a name in any script shows as it is.
class Plataforma : public Dialogos {
 public:
  // The file-open dialog (no default extension): the chosen file's full
  // path, or nothing when the user cancels.
  virtual std::optional<QString> OpenDialog(QWidget* janela, const PedidoArquivo& pedido) = 0;
  // The file-save dialog, likewise. It does not ask about replacing a file:
  // the caller asks, naming the file it will really write.
  virtual std::optional<QString> SaveDialog(QWidget* janela, const PedidoArquivo& pedido) = 0;
  // Shows a window modally and returns when it is closed.
  virtual void ShowModal(QDialog* janela) = 0;
  // The application's standard error box; the program goes on afterwards.
  virtual void mostrar_erro(QWidget* janela, const QString& mensagem) = 0;
  // A message box of the window's own, with these buttons; the one pressed.
  virtual Botao mensagem(const QString& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) = 0;
};

}  // namespace velcora
