// The platform's dialogs answered from a script, so that tests drive the
// windows through their handlers.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/plataforma.h"

namespace velcora::testing {

class PlataformaRoteirizada : public Plataforma {
 public:
  // Answers of the file dialogs, in order: the chosen file, or "" for Cancel;
  // Cancel when they run out.
  std::deque<QString> abrir;
  std::deque<QString> salvar;
  // What the user does in each window shown modally, in order; a window
  // without an action is closed through its close box at once.
  std::deque<std::function<void(QDialog*)>> nas_janelas;
  // Answers of MessageDlg, in order; the negative button when they run out.
  std::deque<Botao> botoes;
  // When set, MessageDlg and InputBox take these answers instead (as
  // velcora-cli takes its answers file); InputBox otherwise keeps the default.
  std::optional<DialogosRoteirizados> roteiro;

  // What was shown (UTF-8): the error boxes, the MessageDlg and mensagem texts, the captions
  // of the windows shown modally.
  std::vector<QString> erros;
  std::vector<std::string> mensagens;
  std::vector<TipoMensagem> tipos;
  std::vector<std::vector<Botao>> botoes_oferecidos;
  std::vector<QString> janelas;
  // What the file dialogs were asked for, in order.
  std::vector<PedidoArquivo> pedidos;

  std::optional<QString> OpenDialog(QWidget*, const PedidoArquivo& pedido) override {
    pedidos.push_back(pedido);
    return proximo(abrir);
  }
  std::optional<QString> SaveDialog(QWidget*, const PedidoArquivo& pedido) override {
    pedidos.push_back(pedido);
    return proximo(salvar);
  }
  void ShowModal(QDialog* janela) override;
  void mostrar_erro(QWidget*, const QString& mensagem) override { erros.push_back(mensagem); }
  Botao MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& oferecidos) override;
  Botao mensagem(const QString& texto, TipoMensagem tipo, const std::vector<Botao>& oferecidos) override;
  std::string InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) override {
    return roteiro ? roteiro->InputBox(titulo, prompt, padrao) : padrao;
  }

 private:
  static std::optional<QString> proximo(std::deque<QString>& respostas);
};

}  // namespace velcora::testing
