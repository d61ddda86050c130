// The text of a file as the editors show it, and back: line ends and the
// code page, so that a file opened and saved again keeps its bytes.
#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace velcora {

// How an editor's text goes back to bytes: the program's code page, or UTF-8
// for a file that came in as UTF-8 with non-ASCII text.
enum class Codificacao { windows1252, utf8 };

// Which line ends a file has.
enum class FinsDeLinha { nenhum, cr, crlf, lf, mistos };

// "CR", "CR LF", "LF", "mistos" or "nenhum", as the editor's status line shows it.
QString nome_fins_de_linha(FinsDeLinha fins);

struct TextoDeArquivo {
  QString texto;  // each line followed by "\n"
  Codificacao codificacao = Codificacao::windows1252;
  FinsDeLinha fins = FinsDeLinha::nenhum;
};

// Bytes of a file to an editor's text. A lone CR, CR LF and LF each end a
// line; a last line without an end is ended. The bytes are Windows-1252
// (every byte has an image, the five undefined ones included) unless they are
// valid UTF-8 holding some non-ASCII character.
TextoDeArquivo texto_para_editor(std::string_view bytes);

// An editor's text to the bytes of a file: every line followed by CR LF, the
// last one included; a final "\n" ends the last line and adds none.
std::string bytes_para_arquivo(const QString& texto, Codificacao codificacao);

// The editor's text exactly as held, with "\n" between lines (no character
// replaced, unlike toPlainText, which turns no-break spaces into spaces).
QString texto_do_editor(const QPlainTextEdit& editor);

// A file name from a dialog or the working state, as the file system wants it.
std::filesystem::path caminho_de(const QString& nome);

// Reads a whole file (checked: ErroES names the file and the cause).
TextoDeArquivo carregar_texto(const std::filesystem::path& arquivo);

// Writes the text to the file, replacing it (checked: ErroES).
void gravar_texto(const std::filesystem::path& arquivo, const QString& texto, Codificacao codificacao);

}  // namespace velcora
