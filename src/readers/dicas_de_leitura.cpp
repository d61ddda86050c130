// Hints on surprising readings, found line by line on the text as written,
// before the reader's filter drops anything.
#include "readers/dicas_de_leitura.h"

#include "readers/leitores.h"
#include "store/caracteres.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

void juntar(std::string& dica, const std::string& mais) { dica += (dica.empty() ? "" : "\n") + mais; }

bool eh_branco(char c) { return c == ' ' || c == '\t'; }

// The first tab run between two names: the names, or false.
bool tab_entre_nomes(const std::string& linha, std::string& antes, std::string& depois) {
  for (size_t p = 0; p < linha.size(); ++p) {
    if (linha[p] != '\t' || p == 0 || !eh_identificador(linha[p - 1])) continue;
    size_t fim = p;
    while (fim < linha.size() && linha[fim] == '\t') ++fim;
    if (fim == linha.size() || !eh_identificador(linha[fim])) continue;
    size_t a = p;
    while (a > 0 && eh_identificador(linha[a - 1])) --a;
    size_t b = fim;
    while (b < linha.size() && eh_identificador(linha[b])) ++b;
    antes = linha.substr(a, p - a);
    depois = linha.substr(fim, b - fim);
    return true;
  }
  return false;
}

void dicas_dcg(const std::string& linha, std::string& dica) {
  for (size_t abre = linha.find('['); abre != std::string::npos; abre = linha.find('[', abre + 1)) {
    const size_t fecha = linha.find(']', abre + 1);
    if (fecha == std::string::npos) return;
    const std::string palavra = linha.substr(abre + 1, fecha - abre - 1);
    bool algum = false;
    std::string lida;
    for (char c : palavra) {
      algum = algum || eh_identificador(c);
      if (!eh_branco(c)) lida += c;
    }
    // "[]" is an empty production: the reader leaves its line out and says so.
    const bool producao_vazia = lida.empty();
    if (!algum && !producao_vazia)
      juntar(dica, "\"[" + utf8(palavra) + "]\": o leitor descarta acentos e sinais, e a palavra fica vazia.");
    else if (algum && palavra.find(',') != std::string::npos)
      juntar(dica, "\"[" + utf8(palavra) + "]\" é uma palavra só para o leitor: \"" + utf8(lida) +
                       "\". Escreva uma palavra por regra do léxico.");
    abre = fecha;
  }
}

// An LFG line that looks like an entry "palavra: categoria" whose word has a
// hyphen: the reader's first ":" or "-" is then the hyphen, and the line is
// the rule headed by what comes before it.
void hifen_na_palavra(const std::string& escrita, std::string& dica, std::string& palavra) {
  const std::string linha = filtrar_como_leitor(Formalismo::LFG, escrita);
  const size_t inicio = linha.find_first_not_of(' ');
  if (inicio == std::string::npos || linha[inicio] == '(') return;  // a schema line of an entry
  const size_t marca = linha.find_first_of(":-");
  const size_t dois_pontos = linha.find(':');
  if (marca == std::string::npos || linha[marca] != '-' || dois_pontos == std::string::npos) return;
  // A hyphen inside a word: a name on both sides, no arrow.
  if (marca == 0 || !eh_identificador(linha[marca - 1]) || marca + 1 >= linha.size() ||
      !eh_identificador(linha[marca + 1]))
    return;
  std::string cabeca;
  for (size_t p = 0; p < marca; ++p)
    if (linha[p] != ' ') cabeca += linha[p];
  for (size_t p = 0; p < dois_pontos; ++p)
    if (linha[p] != ' ') palavra += linha[p];
  std::string corpo;
  for (size_t p = marca + 1; p < linha.size(); ++p)
    if (linha[p] != ' ' || (!corpo.empty() && corpo.back() != ' ')) corpo += linha[p];
  while (!corpo.empty() && corpo.back() == ' ') corpo.pop_back();
  const size_t fim = linha.find_last_not_of(' ');
  juntar(dica, "\"" + utf8(linha.substr(inicio, fim + 1 - inicio)) +
                   "\" é lida como regra, não como item lexical: o hífen de \"" + utf8(palavra) +
                   "\" vem antes do \":\", e a linha é a regra de cabeça \"" + utf8(cabeca) + "\" e corpo \"" +
                   utf8(corpo) + "\".");
}

void dicas_lfg(const std::string& linha, std::string& dica, std::string& palavra) {
  if (linha.find("-->") != std::string::npos) {
    for (size_t p = 1; p < linha.size(); ++p) {
      if (!eh_branco(linha[p]) || !eh_identificador(linha[p - 1])) continue;
      size_t q = p;
      while (q < linha.size() && eh_branco(linha[q])) ++q;
      if (q < linha.size() && linha[q] == '<') {
        juntar(dica, "Espaço antes de \"<\": os esquemas viram um termo à parte, não os do termo anterior. "
                     "Escreva o termo e o \"<\" juntos.");
        break;
      }
    }
    const size_t abre = linha.find('{');
    if (abre != std::string::npos && linha.find('}', abre) != std::string::npos)
      juntar(dica, "\"{\" e \"}\" na mesma linha: o leitor lê o que está entre eles como um termo, e as linhas "
                   "seguintes viram alternativas. Ponha cada alternativa numa linha.");
    return;
  }
  hifen_na_palavra(linha, dica, palavra);
}

// The hints of the formalism's own reader; a formalism missing here stops
// the build.
void dicas_do_formalismo(Formalismo formalismo, const std::string& linha, DicaDeLeitura& d) {
  switch (formalismo) {
    case Formalismo::DCG: dicas_dcg(linha, d.texto); return;
    case Formalismo::LFG: dicas_lfg(linha, d.texto, d.palavra); return;
    case Formalismo::GPSG: return;  // its reader's surprises show in the trace's marks
  }
}

}  // namespace

std::vector<DicaDeLeitura> dicas_de_leitura(std::string_view texto, Formalismo formalismo) {
  std::vector<DicaDeLeitura> dicas;
  int numero = 0;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find('\r', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string linha;
    for (size_t p = inicio; p < fim; ++p)
      if (texto[p] != '\n') linha += texto[p];
    ++numero;
    DicaDeLeitura d{numero, {}, {}};
    std::string antes, depois;
    if (tab_entre_nomes(linha, antes, depois))
      juntar(d.texto, "Tabulação entre \"" + utf8(antes) + "\" e \"" + utf8(depois) + "\": o leitor a descarta e lê \"" +
                          utf8(antes + depois) + "\", um nome só.");
    dicas_do_formalismo(formalismo, linha, d);
    if (!d.texto.empty()) dicas.push_back(std::move(d));
    if (fim == texto.size()) break;
    inicio = fim + 1;
  }
  return dicas;
}

std::vector<std::string> avisos_das_dicas(const std::vector<DicaDeLeitura>& dicas) {
  std::vector<std::string> avisos;
  for (const DicaDeLeitura& d : dicas) {
    std::string texto = d.texto;
    for (char& c : texto)
      if (c == '\n') c = ' ';
    avisos.push_back("linha " + std::to_string(d.linha) + ": " + texto);
  }
  return avisos;
}

}  // namespace velcora
