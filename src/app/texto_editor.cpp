// Line ends and code pages between the files and the editors.
#include "app/texto_editor.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cerrno>
#include <cstdio>

#include "store/arquivo_texto.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// True when some byte is outside ASCII.
bool tem_nao_ascii(std::string_view bytes) {
  for (unsigned char c : bytes)
    if (c >= 0x80) return true;
  return false;
}

// The whole file, every byte as it lies (checked: ErroES).
std::string ler_bytes(const std::filesystem::path& arquivo) {
  // Cleared first, so that the code reported below comes from this read and not from an earlier
  // call.
  errno = 0;
  std::FILE* f = std::fopen(arquivo.c_str(), "rb");
  if (!f) throw erro_es("abrir", arquivo, errno);
  std::string bytes;
  char bloco[65536];
  size_t lidos;
  while ((lidos = std::fread(bloco, 1, sizeof bloco, f)) > 0) bytes.append(bloco, lidos);
  // Saved before fclose, which may overwrite errno.
  int codigo = errno;
  bool falhou = std::ferror(f);
  // The file is closed on both paths. When the read failed too, that error is the one reported, so
  // a failing close must not hide it.
  if (std::fclose(f) != 0 && !falhou) throw erro_es("fechar", arquivo, errno);
  if (falhou) throw erro_es("ler", arquivo, codigo);
  return bytes;
}

// The kinds of line end among the bytes.
FinsDeLinha fins_de(std::string_view bytes) {
  bool cr = false, crlf = false, lf = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        // The pair counts as one end. Without the skip its LF would also be counted alone, and
        // each CR LF file would come out as mixed.
        crlf = true;
        ++i;
      } else {
        cr = true;
      }
    } else if (bytes[i] == '\n') {
      lf = true;
    }
  }
  // Each flag adds 0 or 1: "a\r\nb\r" sets crlf and cr, so tipos is 2 and the answer is mistos.
  const int tipos = cr + crlf + lf;
  if (tipos == 0) return FinsDeLinha::nenhum;
  if (tipos > 1) return FinsDeLinha::mistos;
  return cr ? FinsDeLinha::cr : crlf ? FinsDeLinha::crlf : FinsDeLinha::lf;
}

}  // namespace

QString nome_fins_de_linha(FinsDeLinha fins) {
  switch (fins) {
    case FinsDeLinha::nenhum: return QStringLiteral("nenhum");
    case FinsDeLinha::cr: return QStringLiteral("CR");
    case FinsDeLinha::crlf: return QStringLiteral("CR LF");
    case FinsDeLinha::lf: return QStringLiteral("LF");
    case FinsDeLinha::mistos: return QStringLiteral("mistos");
  }
  return QString();
}

TextoDeArquivo texto_para_editor(std::string_view bytes) {
  TextoDeArquivo resultado;
  // Taken from the raw bytes, since the replacements below erase the difference between the line
  // ends.
  resultado.fins = fins_de(bytes);
  // Pure ASCII is valid UTF-8 as well, but keeps the default windows1252, so an accent typed into
  // it later is saved in the program's code page.
  if (tem_nao_ascii(bytes) && eh_utf8_valido(bytes)) {
    resultado.codificacao = Codificacao::utf8;
    resultado.texto = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  } else {
    resultado.texto = QString::fromStdString(utf8(bytes));
  }
  // The pairs go first: replacing the lone CR before them would turn each CR LF into two line
  // ends.
  resultado.texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  resultado.texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // An empty file stays empty instead of gaining a blank line.
  if (!resultado.texto.isEmpty() && !resultado.texto.endsWith(QLatin1Char('\n'))) resultado.texto += QLatin1Char('\n');
  return resultado;
}

std::string bytes_para_arquivo(const QString& texto, Codificacao codificacao) {
  QStringList linhas = texto.split(QLatin1Char('\n'));
  // The split leaves an empty piece after a final "\n": "a\nb\n" gives "a", "b" and "". Dropping
  // only that one keeps real blank lines, and an empty text, which splits into one empty piece,
  // gives no bytes at all.
  if (linhas.last().isEmpty()) linhas.removeLast();
  std::string bytes;
  for (const QString& linha : linhas) {
    QByteArray em_utf8 = linha.toUtf8();
    std::string_view vista(em_utf8.constData(), static_cast<size_t>(em_utf8.size()));
    bytes += codificacao == Codificacao::utf8 ? std::string(vista) : cp1252(vista);
    bytes += "\r\n";
  }
  return bytes;
}

QString texto_do_editor(const QPlainTextEdit& editor) {
  QString texto = editor.document()->toRawText();
  // The raw text parts its blocks with U+2029, which bytes_para_arquivo would not split on.
  texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return texto;
}

std::filesystem::path caminho_de(const QString& nome) {
#ifdef _WIN32
  return std::filesystem::path(nome.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(nome).toStdString());
#endif
}

TextoDeArquivo carregar_texto(const std::filesystem::path& arquivo) { return texto_para_editor(ler_bytes(arquivo)); }

void gravar_texto(const std::filesystem::path& arquivo, const QString& texto, Codificacao codificacao) {
  gravar_arquivo(arquivo, bytes_para_arquivo(texto, codificacao));
}

}  // namespace velcora
