// The state of one reduction: the store, the two text files, the grammar's
// file name, the folder of the fixed names, and who answers the questions.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "reducao/dialogos.h"
#include "store/armazem.h"
#include "store/arquivo_texto.h"

namespace velcora {

struct ContextoReducao {
  explicit ContextoReducao(Dialogos& d) : dialogos(d) {}

  Armazem armazem;
  ArquivoSaida arq_tutorial;    // "tutorial"
  ArquivoSaida arq_gramatica;   // "formalismo_gerado", written by the writer
  std::filesystem::path arquivo_atual;  // the grammar file the reader reads
  // Folder against which "tutorial" and "formalismo_gerado" resolve; empty
  // means the process's current working directory.
  std::filesystem::path pasta;
  Dialogos& dialogos;
  // One line per limit of a table that the grammar exceeded (UTF-8), for the
  // front ends to show; the trace has them too.
  std::vector<std::string> limites_excedidos;
  // The lines of the grammar file (numbered from 1, each ended by a CR) that
  // the reader did not read because the store's lines were full, for the
  // window to mark.
  std::vector<int> linhas_nao_lidas;

  std::filesystem::path caminho(const std::string& nome) const { return pasta.empty() ? std::filesystem::path(nome) : pasta / nome; }
};

// Writes "limite excedido: " + what was left out (UTF-8 text) as a trace line
// and keeps it for the front ends.
void avisar_limite(ContextoReducao& ctx, const std::string& descricao);

// How much of one kind a table had no room for, and what it was (UTF-8).
struct Excedente {
  size_t quantos;
  const char* descricao;
};

// What the readers leave out past their tables, as relatar_limites words it.
inline constexpr const char* kLinhasIgnoradas = "linha(s) além das 100 primeiras não foram lidas";
inline constexpr const char* kTermosIgnorados = "termo(s) além dos 99 do corpo de uma regra não foram extraídos";

// One avisar_limite line "<quantos> <descricao>" for each count above zero,
// then one CR to close the block when any line was written.
void relatar_limites(ContextoReducao& ctx, std::initializer_list<Excedente> excedentes);

}  // namespace velcora
