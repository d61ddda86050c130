// Checked file operations with Portuguese error messages.
#include "store/arquivo_texto.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/plataforma.h"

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
#ifdef EDQUOT  // not on Windows
    case EDQUOT: return "cota de disco excedida";
#endif
    case EFBIG: return "arquivo grande demais";
#ifdef ELOOP
    case ELOOP: return "elos simbólicos demais no caminho (um ciclo de elos)";
#endif
    case 0: return "erro desconhecido";
    default: return std::strerror(codigo);
  }
}

// Past this size without a byte 26 a grammar is refused, so that a link to an
// endless device cannot fill the memory. The largest grammar the store can
// hold is far smaller.
constexpr size_t kMaximoGramatica = size_t{64} << 20;

}  // namespace

ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, int codigo) {
  return erro_es(operacao, nome, causa(codigo));
}

ErroES erro_es(const std::string& operacao, const std::filesystem::path& nome, const std::string& motivo) {
  return ErroES("Erro de entrada/saída ao " + operacao + " o arquivo \"" + plataforma::texto(nome) + "\": " + motivo +
                ".");
}

void ArquivoSaida::abrir(const std::filesystem::path& nome, const std::filesystem::path& nome_exibido) {
  liberar();
  nome_ = nome_exibido.empty() ? nome : nome_exibido;
  // The platform opens without blocking and looks before writing a byte.
  plataforma::Abertura aberto = plataforma::abrir_para_gravar(nome);
  if (aberto.nao_comum) throw erro_es("criar", nome_, "não é um arquivo comum nem um dispositivo de caracteres");
  if (!aberto.arquivo) throw erro_es("criar", nome_, aberto.codigo);
  arquivo_ = aberto.arquivo;
}

void ArquivoSaida::adotar(std::FILE* arquivo, const std::filesystem::path& nome_exibido) {
  liberar();
  nome_ = nome_exibido;
  arquivo_ = arquivo;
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
  // Read in blocks as they come (a FIFO gives what was sent so far) and no
  // further than the first byte 26, so a stream that goes on after it, or
  // never ends, is not waited for.
  int fd = plataforma::abrir_para_ler(nome);
  if (fd < 0) throw erro_es("abrir", nome, errno);
  std::string conteudo;
  char bloco[65536];
  for (;;) {
    long lidos = plataforma::ler(fd, bloco, sizeof bloco);
    if (lidos < 0) {
      int codigo = errno;
      plataforma::fechar(fd);
      throw erro_es("ler", nome, codigo);
    }
    if (lidos == 0) break;
    const void* fim = std::memchr(bloco, '\x1A', static_cast<size_t>(lidos));
    size_t uteis = fim ? static_cast<size_t>(static_cast<const char*>(fim) - bloco) : static_cast<size_t>(lidos);
    if (conteudo.size() + uteis > kMaximoGramatica) {
      plataforma::fechar(fd);
      throw erro_es("ler", nome, "passa de 64 MiB sem um byte 26 (fim de arquivo), grande demais para uma gramática");
    }
    conteudo.append(bloco, uteis);
    if (fim) break;
  }
  if (plataforma::fechar(fd) != 0) throw erro_es("fechar", nome, errno);
  return conteudo;
}

bool mesmo_arquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
  return plataforma::mesmo_arquivo(a, b);
}

void recusar_saida_que_eh_entrada(const std::filesystem::path& entrada, const std::filesystem::path& saida,
                                  std::string_view qual, std::string_view perda) {
  if (mesmo_arquivo(entrada, saida)) throw erro_saida_que_eh_entrada(entrada, saida, qual, perda);
}

ErroES erro_saida_que_eh_entrada(const std::filesystem::path& entrada, const std::filesystem::path& saida,
                                 std::string_view qual, std::string_view perda) {
  return ErroES(std::string(qual) + " \"" + plataforma::texto(entrada) + "\" é o mesmo arquivo que \"" +
                plataforma::texto(saida) + "\", onde se grava: nada foi gravado, para não destruir " +
                std::string(perda) + ".");
}

void recusar_saida_que_eh_a_gramatica(const std::filesystem::path& gramatica, const std::filesystem::path& saida) {
  recusar_saida_que_eh_entrada(gramatica, saida, "A gramática", "a gramática");
}

Temporario criar_temporario_ao_lado(const std::filesystem::path& destino, std::optional<unsigned> modo,
                                      const std::filesystem::path& nome_exibido) {
  // The suffix comes from the system's entropy, so no one can place a link
  // there beforehand; the platform draws again a name already taken.
  Temporario criado;
  const plataforma::Abertura aberto = plataforma::criar_temporario(destino, modo, criado.nome);
  const std::filesystem::path& nome = nome_exibido.empty() ? destino : nome_exibido;
  const int codigo = aberto.codigo ? aberto.codigo : EEXIST;
  if (!aberto.arquivo && !modo) throw erro_es("criar", nome, codigo);
  if (!aberto.arquivo)
    throw erro_es("gravar", nome,
                  "o arquivo novo que o substituiria não pôde ser criado na mesma pasta (" + causa(codigo) +
                      "); o arquivo ficou como estava");
  criado.arquivo = aberto.arquivo;
  return criado;
}

namespace {

void gravar_no_lugar(const std::filesystem::path& nome, std::string_view bytes) {
  ArquivoSaida arquivo;
  arquivo.abrir(nome);
  arquivo.escrever(bytes);
  arquivo.fechar();
}

// The file that a save through `nome` replaces: the end of its chain of
// symbolic links, followed one link at a time as the system follows them, a
// relative target against the link's own folder. No path is made absolute,
// so a working folder deeper than the longest absolute path still works. A
// link to a missing file leads to that file, which the save creates.
std::filesystem::path fim_dos_elos(const std::filesystem::path& nome) {
  namespace fs = std::filesystem;
  constexpr int kMaximoDeElos = 40;  // the system's own limit
  fs::path atual = nome;
  for (int elos = 0; elos <= kMaximoDeElos; ++elos) {
    std::error_code erro;
    if (!fs::is_symlink(fs::symlink_status(atual, erro))) return atual;
    const fs::path alvo = fs::read_symlink(atual, erro);
    if (erro) throw erro_es("gravar", nome, erro.value());
    atual = alvo.is_absolute() ? alvo : atual.parent_path() / alvo;
  }
  throw erro_es("gravar", nome, ELOOP);
}

}  // namespace

void gravar_arquivo(const std::filesystem::path& nome, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path destino = fim_dos_elos(nome);
  std::error_code erro;
  const fs::file_status estado = fs::status(destino, erro);
  if (plataforma::eh_dispositivo(destino) || (fs::exists(estado) && !fs::is_regular_file(estado)))
    return gravar_no_lugar(nome, bytes);

  // Never written in place: a failure there would leave the file half
  // written, or empty. Without a new file beside it nothing is written.
  std::optional<unsigned> modo;
  if (fs::exists(estado)) modo = static_cast<unsigned>(estado.permissions() & fs::perms::mask);
  const Temporario criado = criar_temporario_ao_lado(destino, modo, nome);
  const fs::path temporario = criado.nome;
  ArquivoSaida arquivo;
  try {
    arquivo.adotar(criado.arquivo, nome);
    arquivo.escrever(bytes);
    arquivo.fechar();
    fs::rename(temporario, destino, erro);
    if (erro) throw erro_es("gravar", nome, erro.value());
  } catch (...) {
    arquivo.liberar();
    fs::remove(temporario, erro);
    throw;
  }
}

}  // namespace velcora
