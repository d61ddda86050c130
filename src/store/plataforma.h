// What the store and the command line need from the operating system, behind
// one interface: plataforma_posix.cpp implements it on POSIX systems and
// plataforma_windows.cpp on Windows (each file compiles to nothing on the
// other system, so the build lists both).
//
// Names of files are UTF-8 everywhere in the program. On POSIX they are
// handed to the system as they are; on Windows they are converted to UTF-16
// and every call is a wide one, so that a grammar under
// C:\Users\...\Gramáticas opens whatever the console's code page.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velcora::plataforma {

// The path named by the UTF-8 text `utf8` (from the command line, a message).
std::filesystem::path caminho(std::string_view utf8);
// The UTF-8 text of `caminho`, for messages.
std::string texto(const std::filesystem::path& caminho);

// The process's arguments as UTF-8, argv[0] first. Windows hands main() the
// arguments in the ANSI code page, losing what it cannot hold; they are taken
// from the wide command line instead.
std::vector<std::string> argumentos(int argc, char** argv);

// Readies descriptors 0, 1 and 2 before any file is opened: a closed one is
// opened on the null device (read-only for 0, write-only for 1 and 2), so
// that the next file opened cannot take its number and receive the prompts
// and messages. On Windows they are also put in binary mode (the bytes
// written are the bytes that arrive, with no CR added before LF) and a
// console is switched to UTF-8, the encoding of every message.
void preparar_descritores_padrao();

// Whether the standard input is an interactive terminal (a console on
// Windows; the null device is not one).
bool entrada_interativa();

// The outcome of opening a file for writing: the open file, or the errno
// value of the failure, or `nao_comum` when it is neither a regular file nor a
// character device.
struct Abertura {
  std::FILE* arquivo = nullptr;
  int codigo = 0;
  bool nao_comum = false;
};

// Creates or truncates `nome` for writing in binary mode, never inherited by
// child processes, without blocking: a FIFO, a socket or a block device is
// refused (nao_comum) before anything is written to it; a character device is
// written as it is; a regular file is emptied once it is known to be one.
Abertura abrir_para_gravar(const std::filesystem::path& nome);

// Creates a new file beside `destino` with a name no other process can
// predict (`destino` followed by ".velcora-" and random letters), only if
// nothing exists under that name (no link is followed), for writing in binary
// mode. Its mode is `modo` when given (the file it will replace keeps its
// own), else that of any new file (0666 less the umask on POSIX). `criado`
// receives its name. For writing a file whole before it replaces `destino`.
Abertura criar_temporario(const std::filesystem::path& destino, std::optional<unsigned> modo,
                          std::filesystem::path& criado);

// The longest name of a file in a folder: 255 bytes on the usual POSIX file
// systems, 255 UTF-16 units on Windows.
inline constexpr std::size_t kMaximoNomeDeArquivo = 255;

// The name criar_temporario tries: `destino`, ".velcora-" and 12 letters
// drawn from `fonte` (the system's entropy), so no one can place a link there
// beforehand. A name too long to take the suffix is cut first (never inside
// a character), so that a file with the longest name the folder allows can
// still be saved through a new file. Shared by both systems' files.
inline std::filesystem::path nome_temporario(const std::filesystem::path& destino, std::random_device& fonte) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> letra(0, sizeof kLetras - 2);
  std::string sufixo = ".velcora-";
  for (int i = 0; i < 12; ++i) sufixo += kLetras[letra(fonte)];
  auto base = destino.filename().native();
  if (base.size() + sufixo.size() > kMaximoNomeDeArquivo) {
    // A cut lands inside a character when the unit after it continues one:
    // a UTF-8 continuation byte, or the second half of a UTF-16 pair.
    auto continua = [](auto unidade) {
      const auto u = static_cast<std::make_unsigned_t<decltype(unidade)>>(unidade);
      return sizeof(unidade) == 1 ? (u & 0xC0u) == 0x80u : (u >= 0xDC00u && u <= 0xDFFFu);
    };
    std::size_t corte = kMaximoNomeDeArquivo - sufixo.size();
    while (corte > 0 && continua(base[corte])) --corte;
    base.resize(corte);
  }
  std::filesystem::path nome = destino.parent_path() / std::filesystem::path(base);
  nome += sufixo;
  return nome;
}

// Whether `nome` is a device rather than a file of a folder (a character or
// block device, after following links; on Windows also a reserved name such
// as NUL or CON, which the system hands to a device in every folder). A save
// writes a device in place: there is no file to replace.
bool eh_dispositivo(const std::filesystem::path& nome);

// Whether the standard output is the regular file `nome` (the same file,
// after following links): a report written there would overwrite it.
bool saida_padrao_eh_o_arquivo(const std::filesystem::path& nome);

// Whether a write that failed with errno `codigo` was to a pipe whose reader
// has gone (EPIPE; on Windows also the system's own code for it).
bool leitor_saiu(int codigo);

// Makes a write past the file-size limit (`ulimit -f`), or into a pipe whose
// reader has gone, fail with an error (EFBIG, EPIPE) instead of ending the
// process by a signal, so that the error is reported and a half-written
// new file removed. Nothing to do on Windows.
void ignorar_sinais_de_gravacao();

// Descriptors for reading, with errno set on failure as the C library sets
// it. abrir_para_ler gives -1 on failure; the descriptor is binary and not
// inherited.
int abrir_para_ler(const std::filesystem::path& nome);
// The standard input's descriptor.
int entrada_padrao();
// 0, or the errno value that makes `fd` unreadable as a file of lines
// (EISDIR for a folder).
int conferir_leitura(int fd);
// Up to `tamanho` bytes into `destino`: how many were read, 0 at the end, -1
// on error; an interrupted read is resumed.
long ler(int fd, char* destino, std::size_t tamanho);
// 0, or -1 with errno.
int fechar(int fd);

// Whether `a` and `b` name the same file (one a hard link or a symbolic link
// of the other), after following links. False when either cannot be looked at.
bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace velcora::plataforma
