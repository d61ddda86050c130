// The working state behind the main window, free of Qt: the grammar in the
// editor (its formalism, its file, whether the text differs from the file),
// the target of the last reduction and the folder its files went to, and the
// commands this state enables. The windows show it and call its operations;
// tests drive it without a window.
//
// The enabled commands follow one rule, computed by habilitacao(): the editor
// and the reductions to the two other formalisms need a recognised source,
// the result commands need a completed reduction since the last New or Open,
// and Save / Save As are on once the text has been changed or a non-empty
// file loaded (an empty file loaded leaves them as they were).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reducao/despacho.h"

namespace velcora {

// Which commands of the main window are enabled.
struct Habilitacao {
  bool editor = false;        // Memo1
  bool salvar = false;        // Salvar1 and SalvarComo1
  // The grammar's formalism: the reduce button of every other formalism is
  // enabled (BitBtn1 to BitBtn3), none without one.
  std::optional<Formalismo> fonte;
  bool resultados = false;    // BitBtn4 and BitBtn5
  bool reduzir(Formalismo alvo) const { return fonte && *fonte != alvo; }
  bool operator==(const Habilitacao&) const = default;
};


// True when files can be created in the folder.
bool pasta_gravavel(const std::filesystem::path& pasta);

// What a completed reduction reports beyond its files.
struct ResultadoReducao {
  std::vector<std::string> limites_excedidos;  // UTF-8, one line per limit
  std::vector<MarcaDeLinha> marcas_de_linhas;  // lines the reader skipped or cut short, and why
};

class EstadoTrabalho {
 public:
  // `pasta_de_trabalho`: where the file dialogs start and where a grammar
  // never saved is saved as "novo.*". `pasta_do_usuario`: where reductions
  // write when the grammar's own folder is not writable (`gravavel` tells).
  EstadoTrabalho(std::filesystem::path pasta_de_trabalho, std::filesystem::path pasta_do_usuario,
                 std::function<bool(const std::filesystem::path&)> gravavel = pasta_gravavel);

  // The grammar's formalism; none before the first New or Open and after an
  // Open whose name was not recognised.
  std::optional<Formalismo> fonte() const { return fonte_; }
  // The target of the last completed reduction since the last New or Open.
  std::optional<Formalismo> alvo() const { return alvo_; }
  // The grammar's file: empty before the first New or Open; "novo" for a
  // grammar created by New and never saved.
  const std::filesystem::path& arquivo() const { return arquivo_; }
  bool nunca_salva() const { return arquivo_ == kNovo; }
  // True when the editor's text was changed since the last New, Open or save.
  bool modificada() const { return modificada_; }
  // Undo brought the editor back to the text last opened or saved.
  void voltar_ao_salvo() { modificada_ = false; }
  // True when the file was opened with lines ended by LF alone and has not
  // been saved since (the readers end lines only at CR).
  bool linhas_so_com_lf() const { return so_lf_; }
  // The source label: "Formalismo Fonte" at start, then the recognised
  // formalism, or "Formato de arquivo não reconhecido" (UTF-8).
  const std::string& rotulo() const { return rotulo_; }
  // The folder the file dialogs chose last.
  const std::filesystem::path& pasta_de_trabalho() const { return pasta_de_trabalho_; }
  const std::filesystem::path& pasta_do_usuario() const { return pasta_do_usuario_; }
  // The folder of "tutorial" and "formalismo_gerado" of the last completed
  // reduction (the windows that show them read and save there).
  const std::filesystem::path& pasta_da_reducao() const { return pasta_da_reducao_; }
  // Where the next reduction writes: the grammar's own folder when files can
  // be created there, else the per-user folder.
  std::filesystem::path pasta_de_saida() const;

  Habilitacao habilitacao() const;

  // New, the user having chosen `formalismo`: an empty grammar named "novo",
  // no target.
  void criar_gramatica(Formalismo formalismo);
  // Open, once the text of `arquivo` has been read (`vazio`: it held
  // nothing; `so_lf`: its lines end with LF alone): the formalism from the
  // name, no target. The label keeps its caption for a name without an
  // extension. Returns the formalism.
  std::optional<Formalismo> abrir_gramatica(const std::filesystem::path& arquivo, bool vazio, bool so_lf = false);
  // The editor's text was changed by the user.
  void alterar_texto();
  // The file Save writes, without changing anything.
  std::filesystem::path arquivo_para_salvar() const;
  // Save: the file to write. A grammar never saved becomes "novo" plus the
  // formalism's extension in the working folder, kept even if the write fails.
  std::filesystem::path preparar_salvar();
  // Save As: the name `escolhido` gets the formalism's extension unless it
  // already ends with it.
  std::filesystem::path nome_para_salvar_como(const std::filesystem::path& escolhido) const;
  // The grammar's text was written to `arquivo`: it is the grammar's file now.
  void gramatica_salva(const std::filesystem::path& arquivo);
  // A file dialog chose a file in `pasta`.
  void pasta_escolhida(const std::filesystem::path& pasta);

  // Reduces the grammar's file as it lies on disk to `alvo`, writing
  // "tutorial" and "formalismo_gerado" into pasta_de_saida() (the per-user
  // folder is created when needed), asking through `dialogos`. On success
  // the target and the result folder change and what the grammar exceeded
  // is returned; on failure (ErroES, a file system error,
  // or std::invalid_argument for a pair that does not exist) nothing changes.
  ResultadoReducao reduzir_para(Formalismo alvo, Dialogos& dialogos);

  // The names the result window and the trace window save under once shown.
  std::string nome_gerado;    // "formalismo_gerado"
  std::string nome_tutorial;  // "tutorial"

 private:
  static inline const std::filesystem::path kNovo{"novo"};

  std::optional<Formalismo> fonte_;
  std::optional<Formalismo> alvo_;
  std::filesystem::path arquivo_;
  bool modificada_ = false;
  bool so_lf_ = false;
  bool salvar_ligado_ = false;
  std::string rotulo_ = "Formalismo Fonte";
  std::filesystem::path pasta_de_trabalho_;
  std::filesystem::path pasta_do_usuario_;
  std::function<bool(const std::filesystem::path&)> gravavel_;
  std::filesystem::path pasta_da_reducao_;
};

}  // namespace velcora
