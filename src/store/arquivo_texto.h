// The text files of a reduction: the trace and the generated grammar are
// written with every write flushed and checked; the grammar is read up to its
// first byte 26.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velcora {

// The one error of the system: a file that could not be opened, read, written
// or closed. The message (UTF-8, Portuguese) names the file and the cause.
class ErroES : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the error for `operacao` ("abrir", "gravar"...) on `nome` from errno.
ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, int codigo);
// The same with the cause in words (Portuguese, no final period).
ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, const std::string& causa);

// A file written by a reduction. Each write goes to the operating system at
// once and is checked, so the file on disk holds everything written up to a
// failure. Line ends are the caller's: a single CR.
class ArquivoSaida {
 public:
  ArquivoSaida() = default;
  ArquivoSaida(const ArquivoSaida&) = delete;
  ArquivoSaida& operator=(const ArquivoSaida&) = delete;
  ~ArquivoSaida() { liberar(); }

  // Creates or truncates the file, without blocking: a FIFO, a socket or a
  // block device is refused; a character device is written as it is.
  // Errors name `nome_exibido` when given (the file the user chose, when
  // this one stands in for it).
  void abrir(const std::filesystem::path& nome, const std::filesystem::path& nome_exibido = {});
  // Writes the bytes as they are, flushes, checks.
  void escrever(std::string_view texto);
  void escrever(char c) { escrever(std::string_view(&c, 1)); }
  // Takes over a file already open for writing (one just created by
  // criar_temporario_ao_lado); errors name `nome_exibido`.
  void adotar(std::FILE* arquivo, const std::filesystem::path& nome_exibido);
  // Closes and checks.
  void fechar();
  // Closes without checking; for abandoning a failed reduction.
  void liberar();
  bool aberto() const { return arquivo_ != nullptr; }

 private:
  std::FILE* arquivo_ = nullptr;
  std::filesystem::path nome_;
};

// Reads a grammar file, checking the open, every read and the close. A byte
// 26 counts as the end of the file: reading stops there, and what follows is
// neither read nor returned. More than 64 MiB before it is refused.
std::string ler_arquivo_gramatica(const std::filesystem::path& nome);

// True when both names lead, after following links, to one file (the same
// device and inode): a hard link, or a symbolic link either way. False when
// either cannot be looked at (one that does not exist yet is another file).
bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b);

// Throws ErroES when `saida` is the same file as `entrada` (mesmo_arquivo), a
// file the run reads, before anything is written: writing there would destroy
// it. `qual` is what `entrada` is, as the message's subject ("A gramática",
// "O arquivo de respostas"), `perda` what would be lost ("as respostas").
void recusar_saida_que_eh_entrada(const std::filesystem::path& entrada, const std::filesystem::path& saida,
                                  std::string_view qual, std::string_view perda);
// The error of that refusal, naming both files.
ErroES erro_saida_que_eh_entrada(const std::filesystem::path& entrada, const std::filesystem::path& saida,
                                 std::string_view qual, std::string_view perda);
// The same for the grammar.
void recusar_saida_que_eh_a_gramatica(const std::filesystem::path& gramatica, const std::filesystem::path& saida);

// A file created for a save, beside the file it will replace.
struct Temporario {
  std::FILE* arquivo = nullptr;
  std::filesystem::path nome;
};

// Creates a new empty file in the folder of `destino`, named after it with a
// random suffix no one can predict, exclusively: an existing path, a link
// among them, is never opened, and a name already taken is drawn again. Its
// mode is `modo` when given (the file being replaced keeps its own), else
// 0666 less the umask, as for any new file. A name too long to take the
// suffix is cut first. When no file can be created there, throws ErroES
// naming `nome_exibido` (else `destino`), which says, when `modo` is given,
// that the file to be replaced was left as it was.
Temporario criar_temporario_ao_lado(const std::filesystem::path& destino, std::optional<unsigned> modo,
                                    const std::filesystem::path& nome_exibido = {});

// Writes `bytes` to `nome`, replacing it; checked like the reduction's files.
// A regular file (or one that does not exist yet) is written to a file
// created by criar_temporario_ao_lado and renamed over the old one, keeping
// its permissions, so a failed save leaves the previous version whole. It is
// never written in place: when no file can be created beside it, the save
// fails and the file is left as it was. A symbolic link is followed to its
// target (created when missing) and stays a link; a cycle of links is an
// error. A device (/dev/null, NUL on Windows) is written in place. Used by
// every save of the windows and by the Prolog export.
void gravar_arquivo(const std::filesystem::path& nome, std::string_view bytes);

}  // namespace velcora
