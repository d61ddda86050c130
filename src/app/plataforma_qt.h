// The platform's parts in Qt's standard form: QFileDialog, QDialog::exec,
// QMessageBox and QInputDialog.
#pragma once

#include "app/plataforma.h"

namespace velcora {

class PlataformaQt : public Plataforma {
 public:
  std::optional<QString> OpenDialog(QWidget* janela, const PedidoArquivo& pedido) override;
  std::optional<QString> SaveDialog(QWidget* janela, const PedidoArquivo& pedido) override;
  void ShowModal(QDialog* janela) override;
  void mostrar_erro(QWidget* janela, const QString& mensagem) override;
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override;
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override;
};

}  // namespace velcora
