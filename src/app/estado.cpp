// The main window's working state and its operations.
#include "app/estado.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "analise/dcg_prolog.h"
#include "analise/perfil.h"
#include "store/arquivo_texto.h"
#include "store/plataforma.h"

namespace velcora {

namespace fs = std::filesystem;

bool pasta_gravavel(const fs::path& pasta) {
  // Creating a file is the only sure test: permission bits do not tell about
  // read-only mounts, and access() answers for the real user only.
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const fs::path prova = pasta / (".velcora_prova_" + std::to_string(::getpid()) + "_" + std::to_string(tentativa));
    const int fd = ::open(prova.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(prova.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

EstadoTrabalho::EstadoTrabalho(fs::path pasta_de_trabalho, fs::path pasta_do_usuario,
                               std::function<bool(const fs::path&)> gravavel)
    : pasta_de_trabalho_(std::move(pasta_de_trabalho)),
      pasta_do_usuario_(std::move(pasta_do_usuario)),
      gravavel_(std::move(gravavel)),
      pasta_da_reducao_(pasta_de_trabalho_) {}

fs::path EstadoTrabalho::pasta_de_saida() const {
  const fs::path pasta = fs::absolute(arquivo_).parent_path();
  if (!arquivo_.empty() && !nunca_salva() && gravavel_(pasta)) return pasta;
  return pasta_do_usuario_;
}

Habilitacao EstadoTrabalho::habilitacao() const {
  Habilitacao h;
  h.editor = fonte_.has_value();
  h.salvar = salvar_ligado_;
  h.fonte = fonte_;
  h.resultados = alvo_.has_value();
  return h;
}

void EstadoTrabalho::criar_gramatica(Formalismo formalismo) {
  fonte_ = formalismo;
  alvo_.reset();
  arquivo_ = kNovo;
  modificada_ = false;
  salvar_ligado_ = true;
  rotulo_ = nome_formalismo(formalismo);
}

std::optional<Formalismo> EstadoTrabalho::abrir_gramatica(const fs::path& arquivo, bool vazio, bool so_lf) {
  alvo_.reset();
  arquivo_ = arquivo;
  modificada_ = false;
  so_lf_ = so_lf;
  // The extension is read from the file's own name: the folders above it
  // may hold dots of their own.
  const std::string nome = plataforma::texto(arquivo.filename());
  const size_t ponto = nome.find('.');
  fonte_ = formalismo_da_extensao(arquivo);
  if (fonte_)
    rotulo_ = nome_formalismo(*fonte_);
  else if (ponto != std::string::npos && ponto + 1 < nome.size())
    rotulo_ = "Formato de arquivo não reconhecido";
  // Loading a file's text is a change of the editor's text, unless it is empty.
  if (!fonte_)
    salvar_ligado_ = false;
  else if (!vazio)
    salvar_ligado_ = true;
  return fonte_;
}

void EstadoTrabalho::alterar_texto() {
  modificada_ = true;
  salvar_ligado_ = true;
}

fs::path EstadoTrabalho::arquivo_para_salvar() const {
  if (nunca_salva()) return pasta_de_trabalho_ / (kNovo.string() + extensao_para_salvar(fonte_));
  return arquivo_;
}

fs::path EstadoTrabalho::preparar_salvar() {
  arquivo_ = arquivo_para_salvar();
  return arquivo_;
}

fs::path EstadoTrabalho::nome_para_salvar_como(const fs::path& escolhido) const {
  // A name that already ends with the extension keeps it, so that the
  // program can reopen what it saves.
  const std::string extensao = extensao_para_salvar(fonte_);
  const std::string nome = plataforma::texto(escolhido);
  fs::path com_extensao = escolhido;
  if (nome.size() < extensao.size() || nome.compare(nome.size() - extensao.size(), extensao.size(), extensao) != 0)
    com_extensao += extensao;
  return com_extensao;
}

void EstadoTrabalho::gramatica_salva(const fs::path& arquivo) {
  arquivo_ = arquivo;
  modificada_ = false;
  so_lf_ = false;  // the editors save with CR LF
}

void EstadoTrabalho::pasta_escolhida(const fs::path& pasta) { pasta_de_trabalho_ = pasta; }

ResultadoReducao EstadoTrabalho::reduzir_para(Formalismo alvo, Dialogos& dialogos) {
  // The buttons of the source's own formalism are disabled; a call without a
  // source meets the pair table's refusal like any pair that does not exist.
  const Formalismo fonte = fonte_.value_or(alvo);
  ContextoReducao ctx(dialogos);
  ctx.arquivo_atual = arquivo_;
  ctx.pasta = pasta_de_saida();
  if (ctx.pasta == pasta_do_usuario_) fs::create_directories(ctx.pasta);
  reduzir(ctx, fonte, alvo);
  alvo_ = alvo;
  pasta_da_reducao_ = ctx.pasta;
  if (perfil_de(fonte).programa_prolog) {
    // Where the reduction read the grammar otherwise than Prolog does.
    const std::string texto = ler_arquivo_gramatica(arquivo_);
    for (const AvisoDCG& a : diferencas_da_reducao(texto, ler_programa_dcg(texto)))
      ctx.marcas_de_linhas.push_back({a.linha, a.motivo});
  }
  return {ctx.limites_excedidos, ctx.marcas_de_linhas};
}

}  // namespace velcora
