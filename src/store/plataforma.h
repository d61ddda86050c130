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

// The name criar_temporario tries: `destino`, ".velcora-" and 12 letters
// drawn from `fonte` (the system's entropy), so no one can place a link there
// beforehand. Shared by both systems' files.
inline std::filesystem::path nome_temporario(const std::filesystem::path& destino, std::random_device& fonte) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> letra(0, sizeof kLetras - 2);
  std::string sufixo = ".velcora-";
  for (int i = 0; i < 12; ++i) sufixo += kLetras[letra(fonte)];
  std::filesystem::path nome = destino;
  nome += sufixo;
  return nome;
}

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
