// What the windows ask of the platform: file dialogs, modal showing, the
// standard error box and the writers' questions, replaceable in tests.
#pragma once

#include <QString>
#include <optional>

#include "reducao/dialogos.h"

class QDialog;
class QWidget;

namespace velcora {

// The Qt form of each part is PlataformaQt; tests answer from a script.
// MessageDlg and InputBox (from Dialogos) take and return Windows-1252.
class Plataforma : public Dialogos {
 public:
  // The file-open dialog (no filter, no default extension): the chosen file's
  // full path, or nothing when the user cancels.
  virtual std::optional<QString> OpenDialog(QWidget* janela) = 0;
  // The file-save dialog, likewise.
  virtual std::optional<QString> SaveDialog(QWidget* janela) = 0;
  // Shows a window modally and returns when it is closed.
  virtual void ShowModal(QDialog* janela) = 0;
  // The application's standard error box; the program goes on afterwards.
  virtual void mostrar_erro(QWidget* janela, const QString& mensagem) = 0;
};

}  // namespace velcora
