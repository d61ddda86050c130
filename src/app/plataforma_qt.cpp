// Qt's dialogs behind the windows and the writers' questions.
#include "app/plataforma_qt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "store/cp1252.h"

namespace velcora {

namespace {

// The writers ask from inside a command: the open window is the parent.
QWidget* janela_ativa() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Windows-1252 bytes as Qt text.
QString texto_de(const std::string& bytes_cp1252) { return QString::fromStdString(utf8(bytes_cp1252)); }

// The dialog's starting point: the folder, with the suggested name in it.
QString inicio(const PedidoArquivo& pedido) {
  if (pedido.nome.isEmpty()) return pedido.pasta;
  if (pedido.pasta.isEmpty()) return pedido.nome;
  return pedido.pasta + QLatin1Char('/') + pedido.nome;
}

QString filtros(const PedidoArquivo& pedido) {
  if (!pedido.filtros.isEmpty()) return pedido.filtros;
  if (!pedido.gramaticas) return QString();
  return filtro_de_gramaticas() + QStringLiteral(";;") + QString::fromUtf8(kFiltroTodos);
}

std::optional<QString> escolhido(const QString& nome) {
  if (nome.isEmpty()) return std::nullopt;
  return nome;
}

}  // namespace

std::optional<QString> PlataformaQt::OpenDialog(QWidget* janela, const PedidoArquivo& pedido) {
  return escolhido(QFileDialog::getOpenFileName(janela, QStringLiteral("Abrir"), inicio(pedido), filtros(pedido)));
}

std::optional<QString> PlataformaQt::SaveDialog(QWidget* janela, const PedidoArquivo& pedido) {
  return escolhido(QFileDialog::getSaveFileName(janela, pedido.titulo.isEmpty() ? QStringLiteral("Salvar Como") : pedido.titulo, inicio(pedido), filtros(pedido),
                                                nullptr, QFileDialog::DontConfirmOverwrite));
}

void PlataformaQt::ShowModal(QDialog* janela) { janela->exec(); }

void PlataformaQt::mostrar_erro(QWidget* janela, const QString& mensagem) {
  QMessageBox::critical(janela, QStringLiteral("Velcora 2.0"), mensagem);
}

Botao PlataformaQt::MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) {
  QMessageBox caixa(janela_ativa());
  switch (tipo) {
    case TipoMensagem::aviso:
      caixa.setIcon(QMessageBox::Warning);
      caixa.setWindowTitle(QStringLiteral("Aviso"));
      break;
    case TipoMensagem::erro:
      caixa.setIcon(QMessageBox::Critical);
      caixa.setWindowTitle(QStringLiteral("Erro"));
      break;
    case TipoMensagem::informacao:
      caixa.setIcon(QMessageBox::Information);
      caixa.setWindowTitle(QStringLiteral("Informação"));
      break;
    case TipoMensagem::confirmacao:
      caixa.setIcon(QMessageBox::Question);
      caixa.setWindowTitle(QStringLiteral("Confirmação"));
      break;
  }
  caixa.setText(texto_de(texto));
  QMessageBox::StandardButtons padrao;
  for (Botao b : botoes) {
    switch (b) {
      case Botao::ok: padrao |= QMessageBox::Ok; break;
      case Botao::cancelar: padrao |= QMessageBox::Cancel; break;
      case Botao::sim: padrao |= QMessageBox::Yes; break;
      case Botao::nao: padrao |= QMessageBox::No; break;
      case Botao::nenhum: break;
    }
  }
  caixa.setStandardButtons(padrao);
  caixa.exec();
  switch (caixa.standardButton(caixa.clickedButton())) {
    case QMessageBox::Ok: return Botao::ok;
    case QMessageBox::Cancel: return Botao::cancelar;
    case QMessageBox::Yes: return Botao::sim;
    case QMessageBox::No: return Botao::nao;
    default: return Botao::nenhum;
  }
}

std::string PlataformaQt::InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) {
  bool confirmado = false;
  QString digitado = QInputDialog::getText(janela_ativa(), texto_de(titulo), texto_de(prompt), QLineEdit::Normal,
                                           texto_de(padrao), &confirmado);
  if (!confirmado) return padrao;
  return cp1252(digitado.toStdString());
}

}  // namespace velcora
