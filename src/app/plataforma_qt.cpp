// Qt's dialogs behind the windows and the writers' questions.
#include "app/plataforma_qt.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/largura_titulo.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// The writers ask from inside a command: the open window is the parent.
QWidget* janela_ativa() {
  // An open modal dialog comes first because it blocks the windows beneath it, and a question
  // raised over it must be its child to stay in front. With no active window the result is null
  // and the box has no parent.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// Windows-1252 bytes as Qt text.
QString texto_de(const std::string& bytes_cp1252) { return QString::fromStdString(utf8(bytes_cp1252)); }

// The dialog's starting point: the folder, with the suggested name in it.
QString inicio(const PedidoArquivo& pedido) {
  // Folder "/g" and name "a.txt" give "/g/a.txt", which QFileDialog splits into its directory and
  // the preselected name. When both are empty the result is empty and Qt picks the folder.
  if (pedido.nome.isEmpty()) return pedido.pasta;
  if (pedido.pasta.isEmpty()) return pedido.nome;
  return pedido.pasta + QLatin1Char('/') + pedido.nome;
}

// The request's own filters win even when `gramaticas` is set; with neither, the empty string
// leaves the dialog unfiltered.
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

// The caller owns the box even though `pai` is its Qt parent: destroying it first detaches it from
// the parent, so it is not deleted twice. The title must be in place before caber_titulo fits the
// width to it.
std::unique_ptr<QMessageBox> caixa_de_mensagem(QWidget* pai, const QString& titulo, const QString& texto,
                                               QMessageBox::Icon icone, QMessageBox::StandardButtons botoes) {
  auto caixa = std::make_unique<QMessageBox>(icone, titulo, texto, botoes, pai);
  caber_titulo(caixa.get());
  return caixa;
}

std::unique_ptr<QInputDialog> caixa_de_entrada(QWidget* pai, const QString& titulo, const QString& prompt,
                                               const QString& padrao) {
  auto caixa = std::make_unique<QInputDialog>(pai);
  caixa->setWindowTitle(titulo);
  caixa->setLabelText(prompt);
  caixa->setTextValue(padrao);
  caber_titulo(caixa.get());
  return caixa;
}

std::unique_ptr<QFileDialog> dialogo_de_arquivo(QWidget* pai, const PedidoArquivo& pedido, bool salvar) {
  const QString titulo = !salvar                  ? QStringLiteral("Abrir")
                         : pedido.titulo.isEmpty() ? QStringLiteral("Salvar Como")
                                                   : pedido.titulo;
  auto dialogo = std::make_unique<QFileDialog>(pai, titulo, inicio(pedido), filtros(pedido));
  // AnyFile lets the user type a name that does not exist yet, while ExistingFile below accepts
  // only a file already there.
  if (salvar) {
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    // The windows ask themselves, naming the file really written.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialogo->setFileMode(QFileDialog::ExistingFile);
  }
  caber_titulo(dialogo.get());
  return dialogo;
}

namespace {

std::optional<QString> escolher(QFileDialog& dialogo) {
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  // value(0) yields an empty string if the selection is empty, where indexing would be invalid;
  // escolhido then turns that into nullopt, the same answer as a cancel.
  return escolhido(dialogo.selectedFiles().value(0));
}

}  // namespace

std::optional<QString> PlataformaQt::OpenDialog(QWidget* janela, const PedidoArquivo& pedido) {
  // The temporary dialog lives until the end of this full expression, so it outlasts exec and the
  // path is copied out before it is destroyed.
  return escolher(*dialogo_de_arquivo(janela, pedido, false));
}

std::optional<QString> PlataformaQt::SaveDialog(QWidget* janela, const PedidoArquivo& pedido) {
  return escolher(*dialogo_de_arquivo(janela, pedido, true));
}

void PlataformaQt::ShowModal(QDialog* janela) {
  caber_titulo(janela);
  janela->exec();
}

void PlataformaQt::mostrar_erro(QWidget* janela, const QString& mensagem) {
  caixa_de_mensagem(janela, QStringLiteral("Velcora 2.0"), mensagem, QMessageBox::Critical, QMessageBox::Ok)->exec();
}

Botao PlataformaQt::MessageDlg(const std::string& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) {
  return mensagem(texto_de(texto), tipo, botoes);
}

Botao PlataformaQt::mensagem(const QString& texto, TipoMensagem tipo, const std::vector<Botao>& botoes) {
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QString titulo;
  switch (tipo) {
    case TipoMensagem::aviso:
      icone = QMessageBox::Warning;
      titulo = QStringLiteral("Aviso");
      break;
    case TipoMensagem::erro:
      icone = QMessageBox::Critical;
      titulo = QStringLiteral("Erro");
      break;
    case TipoMensagem::informacao:
      icone = QMessageBox::Information;
      titulo = QStringLiteral("Informação");
      break;
    case TipoMensagem::confirmacao:
      icone = QMessageBox::Question;
      titulo = QStringLiteral("Confirmação");
      break;
  }
  // The buttons are merged as flags, so the order and repeats in `botoes` are lost: {nao, sim,
  // nao} becomes Yes|No, laid out as the platform does.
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
  const auto caixa = caixa_de_mensagem(janela_ativa(), titulo, texto, icone, padrao);
  caixa->exec();
  // The answer is read from the clicked button. Escape on an Ok and Cancel box counts as Cancel,
  // giving `cancelar`; when no button is recorded, the lookup falls to `nenhum`.
  switch (caixa->standardButton(caixa->clickedButton())) {
    case QMessageBox::Ok: return Botao::ok;
    case QMessageBox::Cancel: return Botao::cancelar;
    case QMessageBox::Yes: return Botao::sim;
    case QMessageBox::No: return Botao::nao;
    default: return Botao::nenhum;
  }
}

std::string PlataformaQt::InputBox(const std::string& titulo, const std::string& prompt, const std::string& padrao) {
  const auto caixa = caixa_de_entrada(janela_ativa(), texto_de(titulo), texto_de(prompt), texto_de(padrao));
  // Cancelling returns the default's original bytes, so the caller cannot tell it from accepting
  // the default unchanged. An accepted empty text comes back empty.
  if (caixa->exec() != QDialog::Accepted) return padrao;
  return cp1252(caixa->textValue().toStdString());
}

}  // namespace velcora
