// The platform's parts in Qt's standard form: QFileDialog, QDialog::exec,
// QMessageBox and QInputDialog.
#pragma once

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <memory>

#include "app/plataforma.h"

namespace velcora {

// The dialogs PlataformaQt shows, built as shown and each made wide enough
// for its title (caber_titulo); apart for the tests to measure them.
std::unique_ptr<QMessageBox> caixa_de_mensagem(QWidget* pai, const QString& titulo, const QString& texto,
                                               QMessageBox::Icon icone, QMessageBox::StandardButtons botoes);
std::unique_ptr<QInputDialog> caixa_de_entrada(QWidget* pai, const QString& titulo, const QString& prompt,
                                               const QString& padrao);
// An open dialog (titled "Abrir") or a save dialog (titled by the request,
// "Salvar Como" when it has no title of its own), with the request's folder,
// name and filters.
std::unique_ptr<QFileDialog> dialogo_de_arquivo(QWidget* pai, const PedidoArquivo& pedido, bool salvar);

class PlataformaQt : public Plataforma {
 public:
  std::optional<QString> OpenDialog(QWidget* janela, const PedidoArquivo& pedido) override;
  std::optional<QString> SaveDialog(QWidget* janela, const PedidoArquivo& pedido) override;
  void ShowModal(QDialog* janela) override;
  void mostrar_erro(QWidget* janela, const QString& mensagem) override;
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override;
  Botao mensagem(const QString& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) override;
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override;
};

}  // namespace velcora
