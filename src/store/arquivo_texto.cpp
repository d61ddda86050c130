// Checked file operations with Portuguese error messages.
#include "store/arquivo_texto.h"

#include <cerrno>
#include <cstring>

namespace velcora {

namespace {

std::string causa(int codigo) {
  switch (codigo) {
    case ENOENT: return "arquivo ou diretório inexistente";
    case EACCES: return "permissão negada";
    case EPERM: return "operação não permitida";
    case EISDIR: return "é um diretório";
    case ENOTDIR: return "um componente do caminho não é um diretório";
    case ENOSPC: return "não há espaço livre no dispositivo";
    case EROFS: return "sistema de arquivos somente para leitura";
    case EEXIST: return "o arquivo já existe";
    case EMFILE:
    case ENFILE: return "arquivos abertos demais";
    case ENAMETOOLONG: return "nome de arquivo longo demais";
    case EIO: return "erro de entrada/saída do dispositivo";
    case EDQUOT: return "cota de disco excedida";
    case EFBIG: return "arquivo grande demais";
    case 0: return "erro desconhecido";
    default: return std::strerror(codigo);
  }
}

}  // namespace

ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, int codigo) {
  return ErroES("Erro de entrada/saída ao " + operacao + " o arquivo \"" + nome.string() + "\": " + causa(codigo) + ".");
}

void ArquivoSaida::abrir(const std::filesystem::path& nome, const std::filesystem::path& nome_exibido) {
  liberar();
  nome_ = nome_exibido.empty() ? nome : nome_exibido;
  errno = 0;
  arquivo_ = std::fopen(nome.c_str(), "wb");
  if (!arquivo_) throw erro_es("criar", nome_, errno);
}

void ArquivoSaida::escrever(std::string_view texto) {
  if (!arquivo_) throw erro_es("gravar", nome_, EBADF);
  errno = 0;
  size_t escritos = std::fwrite(texto.data(), 1, texto.size(), arquivo_);
  if (escritos != texto.size() || std::fflush(arquivo_) != 0 || std::ferror(arquivo_))
    throw erro_es("gravar", nome_, errno);
}

void ArquivoSaida::fechar() {
  if (!arquivo_) return;
  std::FILE* f = arquivo_;
  arquivo_ = nullptr;
  errno = 0;
  if (std::fclose(f) != 0) throw erro_es("fechar", nome_, errno);
}

void ArquivoSaida::liberar() {
  if (arquivo_) std::fclose(arquivo_);
  arquivo_ = nullptr;
}

std::string ler_arquivo_gramatica(const std::filesystem::path& nome) {
  errno = 0;
  std::FILE* f = std::fopen(nome.c_str(), "rb");
  if (!f) throw erro_es("abrir", nome, errno);
  std::string conteudo;
  char bloco[65536];
  size_t lidos;
  while ((lidos = std::fread(bloco, 1, sizeof bloco, f)) > 0) conteudo.append(bloco, lidos);
  int codigo = errno;
  bool falhou = std::ferror(f);
  if (std::fclose(f) != 0 && !falhou) throw erro_es("fechar", nome, errno);
  if (falhou) throw erro_es("ler", nome, codigo);
  size_t fim = conteudo.find('\x1A');
  if (fim != std::string::npos) conteudo.resize(fim);
  return conteudo;
}

namespace {

void gravar_no_lugar(const std::filesystem::path& nome, std::string_view bytes) {
  ArquivoSaida arquivo;
  arquivo.abrir(nome);
  arquivo.escrever(bytes);
  arquivo.fechar();
}

}  // namespace

void gravar_arquivo(const std::filesystem::path& nome, std::string_view bytes) {
  namespace fs = std::filesystem;
  std::error_code erro;
  fs::path destino = fs::is_symlink(nome, erro) ? fs::weakly_canonical(nome, erro) : nome;
  if (erro) destino = nome;
  fs::file_status estado = fs::status(destino, erro);
  if (fs::exists(estado) && !fs::is_regular_file(estado)) return gravar_no_lugar(nome, bytes);

  fs::path temporario = destino;
  temporario += ".velcora-salvando";
  ArquivoSaida arquivo;
  try {
    arquivo.abrir(temporario, nome);
  } catch (const ErroES&) {
    return gravar_no_lugar(nome, bytes);
  }
  try {
    arquivo.escrever(bytes);
    arquivo.fechar();
    if (fs::exists(estado)) fs::permissions(temporario, estado.permissions(), erro);
    fs::rename(temporario, destino, erro);
    if (erro) throw erro_es("gravar", nome, erro.value());
  } catch (...) {
    arquivo.liberar();
    fs::remove(temporario, erro);
    throw;
  }
}

}  // namespace velcora
