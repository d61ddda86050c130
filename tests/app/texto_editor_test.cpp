// Files to editor text and back: line ends and code pages.
#include <gtest/gtest.h>

#include "app/memo.h"
#include "app/texto_editor.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

TEST(TextoEditor, CadaFimDeLinhaTerminaUmaLinhaEAGravacaoUsaCrLf) {
  struct Caso {
    std::string bytes;
    QString texto;
    std::string gravado;
  };
  // CR LF counts as one end, a lone CR or LF as one each. In "a\r\r\nb\n\rc" the first CR ends
  // "a", the CR LF an empty line, the LF ends "b", the next CR another empty line, and "c" gets
  // the end it lacked. Empty input stays empty and gains no line.
  const Caso casos[] = {
      {"", "", ""},
      {"\r\n", "\n", "\r\n"},
      {"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\rb\r", "a\nb\n", "a\r\nb\r\n"},
      {"a\nb\n", "a\nb\n", "a\r\nb\r\n"},
      {"a\r\r\nb\n\rc", "a\n\nb\n\nc\n", "a\r\n\r\nb\r\n\r\nc\r\n"},
      {"sem fim", "sem fim\n", "sem fim\r\n"},
      {"\n\n", "\n\n", "\r\n\r\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.bytes);
    TextoDeArquivo lido = texto_para_editor(caso.bytes);
    EXPECT_EQ(lido.texto, caso.texto);
    EXPECT_EQ(bytes_para_arquivo(lido.texto, lido.codificacao), caso.gravado);
  }
  // Text typed without a last line end still gets one.
  EXPECT_EQ(bytes_para_arquivo("s --> a.\nt", Codificacao::windows1252), "s --> a.\r\nt\r\n");
}

TEST(TextoEditor, CodificacaoSegueOConteudoDoArquivo) {
  struct Caso {
    const char* nome;
    std::string bytes;
    QString texto;
    Codificacao codificacao;
  };
  // E7 followed by "a" is not valid UTF-8, so the file reads as Windows-1252, while C3 A7 is one
  // UTF-8 character. Pure ASCII fits both and counts as Windows-1252. The five undefined bytes
  // become the control characters of the same number, which lets them be written back.
  const Caso casos[] = {
      {"ASCII", "s --> a.\r\n", "s --> a.\n", Codificacao::windows1252},
      {"Windows-1252", "senten\xE7" "a\r\n", QString::fromUtf8("sentença\n"), Codificacao::windows1252},
      {"UTF-8", "senten\xC3\xA7" "a\r\n", QString::fromUtf8("sentença\n"), Codificacao::utf8},
      {"indefinidos", "\x81\x8D\x8F\x90\x9D\r\n", QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D\n"),
       Codificacao::windows1252},
      {"euro", "\x80\r\n", QString::fromUtf8("€\n"), Codificacao::windows1252},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    TextoDeArquivo lido = texto_para_editor(caso.bytes);
    EXPECT_EQ(lido.texto, caso.texto);
    EXPECT_EQ(lido.codificacao, caso.codificacao);
    // Exact bytes can be expected because each case already ends its line with CR LF.
    EXPECT_EQ(bytes_para_arquivo(lido.texto, lido.codificacao), caso.bytes);
  }
}

// Through a real editor: no character is replaced on the way (the no-break
// space 0xA0 is the one a plain-text export would turn into a blank).
TEST(TextoEditor, TodosOsBytesSobrevivemAoEditor) {
  PastaTemporaria pasta;
  std::string bytes;
  // CR and LF stay out because a lone one would come back as CR LF. The zero byte is kept, and the
  // stray bytes from 0x80 up rule out UTF-8.
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
  bytes += "\r\n\xA0\xA0 fim\r\n";
  gravar(pasta / "g.dcg", bytes);
  Memo editor;
  editor.carregar(pasta / "g.dcg");
  editor.gravar(pasta / "copia.dcg");
  EXPECT_EQ(ler(pasta / "copia.dcg"), bytes);
}

TEST(TextoEditor, ErroNomeiaOArquivo) {
  PastaTemporaria pasta;
  Memo editor;
  // Text already in the editor shows that a failed load leaves it alone.
  editor.setPlainText("mantido");
  try {
    editor.carregar(pasta / "falta.dcg");
    // FAIL returns from the test, so the check after the catch runs only when ErroES was thrown.
    FAIL() << "abriu um arquivo que não existe";
  } catch (const ErroES& e) {
    EXPECT_NE(std::string(e.what()).find("falta.dcg"), std::string::npos) << e.what();
  }
  EXPECT_EQ(editor.texto(), "mantido");
}

}  // namespace
}  // namespace velcora::testing
