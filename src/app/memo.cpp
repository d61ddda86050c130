// The editors of the windows.
#include "app/memo.h"

#include <QSignalBlocker>

namespace velcora {

Memo::Memo(QWidget* pai) : QPlainTextEdit(pai) {
  // Both scroll bars and no wrapping: a grammar's line stays one line.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::limpar() {
  QSignalBlocker sem_sinais(this);
  clear();
  document()->setModified(false);
  codificacao_ = Codificacao::windows1252;
}

void Memo::mostrar(const TextoDeArquivo& lido) {
  QSignalBlocker sem_sinais(this);
  setPlainText(lido.texto);
  document()->setModified(false);
  moveCursor(QTextCursor::Start);
  codificacao_ = lido.codificacao;
}

void Memo::carregar(const std::filesystem::path& arquivo) {
  TextoDeArquivo lido = carregar_texto(arquivo);
  mostrar(lido);
  if (!lido.texto.isEmpty()) emit textChanged();
}

void Memo::gravar(const std::filesystem::path& arquivo) const { gravar_texto(arquivo, texto(), codificacao_); }

}  // namespace velcora
