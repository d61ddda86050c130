// A multi-line text editor whose lines are loaded from and saved to files,
// keeping the code page each file came in.
#pragma once

#include <QPlainTextEdit>
#include <filesystem>

#include "app/texto_editor.h"

namespace velcora {

class Memo : public QPlainTextEdit {
 public:
  explicit Memo(QWidget* pai = nullptr);

  // Empties the editor; its text will be saved in Windows-1252. Does not
  // signal a change.
  void limpar();
  // Replaces the text with the file's (checked: ErroES). Signals a change
  // only when the file holds something. On failure the editor is unchanged.
  void carregar(const std::filesystem::path& arquivo);
  // Shows a file's text already read, without signalling a change.
  void mostrar(const TextoDeArquivo& lido);
  // Writes the lines to the file, each followed by CR LF, in the code page
  // the text came in (checked: ErroES).
  void gravar(const std::filesystem::path& arquivo) const;
  // The text with "\n" between lines.
  QString texto() const { return texto_do_editor(*this); }
  Codificacao codificacao() const { return codificacao_; }

 private:
  Codificacao codificacao_ = Codificacao::windows1252;
};

}  // namespace velcora
