// The operating system on Windows: wide-character calls of the C runtime and
// of the Win32 interface, so that names are never squeezed through a code
// page, and binary descriptors, so that bytes are never translated.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <shellapi.h>

#include <cerrno>
#include <random>

#include "store/plataforma.h"

namespace velcora::plataforma {

namespace {

std::wstring largo(std::string_view utf8) {
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring resultado(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), resultado.data(), n);
  return resultado;
}

std::string estreito(std::wstring_view largo) {
  if (largo.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, largo.data(), static_cast<int>(largo.size()), nullptr, 0, nullptr, nullptr);
  std::string resultado(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, largo.data(), static_cast<int>(largo.size()), resultado.data(), n, nullptr, nullptr);
  return resultado;
}

}  // namespace

std::filesystem::path caminho(std::string_view utf8) { return std::filesystem::path(largo(utf8)); }

std::string texto(const std::filesystem::path& caminho) { return estreito(caminho.native()); }

std::vector<std::string> argumentos(int argc, char** argv) {
  int n = 0;
  wchar_t** largos = CommandLineToArgvW(GetCommandLineW(), &n);
  if (!largos) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> resultado;
  for (int i = 0; i < n; ++i) resultado.push_back(estreito(largos[i]));
  LocalFree(largos);
  return resultado;
}

void preparar_descritores_padrao() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) == -1 || _get_osfhandle(fd) == -2) {
      int nulo = _wopen(L"NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
      if (nulo >= 0 && nulo != fd) {
        _dup2(nulo, fd);
        _close(nulo);
      }
    }
    _setmode(fd, _O_BINARY);
  }
  // A console shows the UTF-8 of the messages and reads answers in UTF-8.
  DWORD modo = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &modo) || GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &modo))
    SetConsoleOutputCP(CP_UTF8);
  if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo)) SetConsoleCP(CP_UTF8);
}

// _isatty() is true of any character device, the null device among them.
bool entrada_interativa() {
  DWORD modo = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &modo) != 0;
}

namespace {

// The errno value of a failed _wopen: the runtime says EACCES of a folder,
// which would tell the user of a permission that is not the cause.
int causa_ao_abrir(const std::filesystem::path& nome) {
  int codigo = errno;
  DWORD atributos = GetFileAttributesW(nome.c_str());
  if (codigo == EACCES && atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  return codigo;
}

// Checks what `fd` turned out to be, empties a regular file and wraps it in
// a FILE; closes it on any failure.
Abertura adotar(int fd) {
  Abertura resultado;
  struct _stat64 estado {};
  if (_fstat64(fd, &estado) != 0) {
    resultado.codigo = errno;
  } else if ((estado.st_mode & _S_IFMT) != _S_IFREG && (estado.st_mode & _S_IFMT) != _S_IFCHR) {
    resultado.nao_comum = true;
  } else if ((estado.st_mode & _S_IFMT) == _S_IFREG && _chsize_s(fd, 0) != 0) {
    resultado.codigo = errno;
  } else if (!(resultado.arquivo = _fdopen(fd, "wb"))) {
    resultado.codigo = errno;
  }
  if (!resultado.arquivo) _close(fd);
  return resultado;
}

}  // namespace

Abertura abrir_para_gravar(const std::filesystem::path& nome) {
  // A named pipe is refused before it is opened, as on POSIX systems.
  struct _stat64 estado {};
  if (_wstat64(nome.c_str(), &estado) == 0 && (estado.st_mode & _S_IFMT) != _S_IFREG &&
      (estado.st_mode & _S_IFMT) != _S_IFCHR && (estado.st_mode & _S_IFMT) != _S_IFDIR)
    return Abertura{nullptr, 0, true};
  int fd = _wopen(nome.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (fd < 0) return Abertura{nullptr, causa_ao_abrir(nome), false};
  return adotar(fd);
}

Abertura criar_temporario(const std::filesystem::path& destino, std::optional<unsigned> modo,
                          std::filesystem::path& criado) {
  std::random_device fonte;
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    criado = nome_temporario(destino, fonte);
    // _O_EXCL fails on any existing name, a link included, and never follows one.
    // Windows keeps only a read-only bit: a replaced file's is kept once the
    // new one is written.
    const int permissoes = modo && !(*modo & 0200) ? _S_IREAD : _S_IREAD | _S_IWRITE;
    int fd = _wopen(criado.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, permissoes);
    if (fd >= 0) return adotar(fd);
    if (errno != EEXIST) return Abertura{nullptr, errno, false};
  }
  return Abertura{nullptr, EEXIST, false};
}

int abrir_para_ler(const std::filesystem::path& nome) {
  int fd = _wopen(nome.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) errno = causa_ao_abrir(nome);
  return fd;
}

int entrada_padrao() { return 0; }

int conferir_leitura(int fd) {
  struct _stat64 estado {};
  if (_fstat64(fd, &estado) != 0) return errno;
  return (estado.st_mode & _S_IFMT) == _S_IFDIR ? EISDIR : 0;
}

long ler(int fd, char* destino, std::size_t tamanho) {
  if (tamanho > 1u << 30) tamanho = 1u << 30;
  return _read(fd, destino, static_cast<unsigned>(tamanho));
}

int fechar(int fd) { return _close(fd); }

namespace {

// Windows has no inode numbers; a file is known by its volume's serial
// number and its file index.
bool mesma_identidade(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// The identity of the file `nome`, read through a handle opened without access.
bool identidade(const std::filesystem::path& nome, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE h = CreateFileW(nome.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  return ok;
}

}  // namespace

bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  BY_HANDLE_FILE_INFORMATION ia {}, ib {};
  return identidade(a, ia) && identidade(b, ib) && mesma_identidade(ia, ib);
}

// The system itself says which names are devices: it turns "NUL", "con" or
// "C:\pasta\NUL.txt" (on the versions that reserve such names) into a path
// of its device namespace, \\.\NUL; a volume's path there (\\.\C:\...) names
// files. What exists and is a character device is one whatever its name.
bool eh_dispositivo(const std::filesystem::path& nome) {
  const DWORD tamanho = GetFullPathNameW(nome.c_str(), 0, nullptr, nullptr);
  if (tamanho > 0) {
    std::wstring completo(tamanho, L'\0');
    const DWORD escritos = GetFullPathNameW(nome.c_str(), tamanho, completo.data(), nullptr);
    completo.resize(escritos < tamanho ? escritos : 0);
    if (completo.rfind(L"\\\\.\\", 0) == 0 && !(completo.size() > 5 && completo[5] == L':')) return true;
  }
  struct _stat64 estado {};
  return _wstat64(nome.c_str(), &estado) == 0 && (estado.st_mode & _S_IFMT) == _S_IFCHR;
}

bool saida_padrao_eh_o_arquivo(const std::filesystem::path& nome) {
  HANDLE saida = GetStdHandle(STD_OUTPUT_HANDLE);
  BY_HANDLE_FILE_INFORMATION is {}, ia {};
  return saida != INVALID_HANDLE_VALUE && saida != nullptr && GetFileType(saida) == FILE_TYPE_DISK &&
         !(GetFileAttributesW(nome.c_str()) & FILE_ATTRIBUTE_DIRECTORY) &&
         GetFileInformationByHandle(saida, &is) != 0 && identidade(nome, ia) && mesma_identidade(is, ia);
}

// The runtime maps a write to a pipe that is being closed to EINVAL.
bool leitor_saiu(int codigo) {
  const DWORD sistema = GetLastError();
  return codigo == EPIPE || (codigo == EINVAL && (sistema == ERROR_NO_DATA || sistema == ERROR_BROKEN_PIPE));
}

void ignorar_sinais_de_gravacao() {}

}  // namespace velcora::plataforma

#endif  // _WIN32
