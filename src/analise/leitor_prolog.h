// Prolog text read as Prolog reads it: layout and both comment forms,
// clauses ended by "." and layout over any number of lines, the standard
// operators, quoted atoms with escapes, strings, code lists, every number
// syntax, variables, compound terms of any depth and lists. What a DCG file
// of a course holds; the grammar is taken from these terms (dcg_prolog.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velcora {

// A term as read. Names are Windows-1252 bytes, as the grammar file holds them.
struct TermoProlog {
  enum class Tipo : unsigned char { atomo, numero, texto, variavel, composto };
  Tipo tipo = Tipo::atomo;
  // atomo: its name; numero: its value as numero_prolog writes it; texto: a
  // string's characters; variavel: its name ("_" for each anonymous one);
  // composto: the functor's name.
  std::string nome;
  std::vector<TermoProlog> args;

  static TermoProlog atomo(std::string nome) { return {Tipo::atomo, std::move(nome), {}}; }
  static TermoProlog composto(std::string nome, std::vector<TermoProlog> args) {
    return {Tipo::composto, std::move(nome), std::move(args)};
  }
  bool eh(std::string_view functor, std::size_t aridade) const {
    return nome == functor && args.size() == aridade && (aridade > 0 ? tipo == Tipo::composto : tipo == Tipo::atomo);
  }
  bool operator==(const TermoProlog& o) const { return tipo == o.tipo && nome == o.nome && args == o.args; }
};

// One clause and the lines it spans (from 1, as an editor counts them: LF,
// CR LF and CR each end a line).
struct ClausulaProlog {
  TermoProlog termo;
  int linha = 0, linha_fim = 0;
};

// A clause that could not be read: its first line, and why.
struct ErroProlog {
  int linha = 0;
  std::string mensagem;  // UTF-8
};

struct LeituraProlog {
  std::vector<ClausulaProlog> clausulas;
  std::vector<ErroProlog> erros;
};

// Every clause of `texto`, in order; a clause with a syntax error is skipped
// up to its end ("." and layout), as a consult does, and reported.
LeituraProlog ler_prolog(std::string_view texto);

// The term as writeq writes it: atoms quoted where they must be, operators
// in their place with parentheses where priorities ask for them, lists in
// brackets, variables by their names. Windows-1252 bytes.
std::string escrever_termo(const TermoProlog& termo);

// The atom `nome` as writeq writes it ("a", "'a b'", "[]", "'X'").
std::string escrever_atomo(const std::string& nome);

// The priority and kind of `nome` as an infix operator ("xfx", "xfy",
// "yfx"), or 0 when it is none; and as a prefix one ("fy", "fx").
int operador_infixo(const std::string& nome, std::string* tipo = nullptr);
int operador_prefixo(const std::string& nome, std::string* tipo = nullptr);

}  // namespace velcora
