// The Prolog term reader: a tokenizer over Windows-1252 bytes and an
// operator-precedence parser.
//
// Tokens: names (letters and digits from a lower-case letter, runs of
// symbol characters, the solo "!" and ";", quoted atoms), variables,
// numbers, strings, back-quoted code lists and the punctuation. Layout and
// comments separate tokens and are remembered only as "layout before": a
// "(" right after a name opens its arguments, a "-" right before a number
// is its sign, and "." followed by layout (or the end, or "%") ends a clause.
//
// Terms: a primary (number, variable, string, parenthesised term, list,
// curly term, compound in functional notation, prefix operator applied to
// its operand, atom), then infix operators taken while their priority fits
// the room left (xfx and yfx take a left side of lower or equal priority as
// Prolog defines them). Arguments and list elements are read at 999, so a
// "," there separates and "|" closes a list's elements.
#include "analise/leitor_prolog.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>

#include "analise/numeros_prolog.h"
#include "store/cp1252.h"

namespace velcora {

namespace {

// The left letter of the type is the left operand and the right letter the right one; "x" wants a
// priority below the operator's own, "y" admits the same. So yfx groups to the left, xfy to the
// right, and xfx does not chain.
struct Operador {
  int prioridade;
  const char* tipo;
};

// Shared by the parser and the writer, so a change here alters both what is read and where
// parentheses are written. The entries "," and "|" are reached through punctuation tokens, which
// termo turns into these names. Built at the first call and not changed afterwards.
const std::map<std::string, Operador>& infixos() {
  static const std::map<std::string, Operador> t = {
      {"-->", {1200, "xfx"}}, {":-", {1200, "xfx"}},  {"=>", {1200, "xfx"}},  {";", {1100, "xfy"}},
      {"|", {1100, "xfy"}},   {"->", {1050, "xfy"}},  {"*->", {1050, "xfy"}}, {",", {1000, "xfy"}},
      {"=", {700, "xfx"}},    {"\\=", {700, "xfx"}},  {"==", {700, "xfx"}},   {"\\==", {700, "xfx"}},
      {"@<", {700, "xfx"}},   {"@>", {700, "xfx"}},   {"@=<", {700, "xfx"}},  {"@>=", {700, "xfx"}},
      {"=..", {700, "xfx"}},  {"is", {700, "xfx"}},   {"=:=", {700, "xfx"}},  {"=\\=", {700, "xfx"}},
      {"<", {700, "xfx"}},    {">", {700, "xfx"}},    {"=<", {700, "xfx"}},   {">=", {700, "xfx"}},
      {"=@=", {700, "xfx"}},  {"\\=@=", {700, "xfx"}}, {"as", {700, "xfx"}},  {">:<", {700, "xfx"}},
      {":<", {700, "xfx"}},   {":", {200, "xfy"}},    {"+", {500, "yfx"}},    {"-", {500, "yfx"}},
      {"/\\", {500, "yfx"}},  {"\\/", {500, "yfx"}},  {"xor", {500, "yfx"}},  {"*", {400, "yfx"}},
      {"/", {400, "yfx"}},    {"//", {400, "yfx"}},   {"rdiv", {400, "yfx"}}, {"<<", {400, "yfx"}},
      {">>", {400, "yfx"}},   {"mod", {400, "yfx"}},  {"rem", {400, "yfx"}},  {"div", {400, "yfx"}},
      {"divmod", {400, "yfx"}}, {"**", {200, "xfx"}}, {"^", {200, "xfy"}},
  };
  return t;
}

// ":-", "-" and "+" stand here and in infixos; comeca_termo relies on that overlap to tell a name
// that may open an operand from one that can only join two.
const std::map<std::string, Operador>& prefixos() {
  static const std::map<std::string, Operador> t = {
      {":-", {1200, "fx"}},  {"?-", {1200, "fx"}},  {"dynamic", {1150, "fx"}}, {"discontiguous", {1150, "fx"}},
      {"initialization", {1150, "fx"}}, {"table", {1150, "fx"}}, {"multifile", {1150, "fx"}},
      {"module_transparent", {1150, "fx"}}, {"meta_predicate", {1150, "fx"}}, {"public", {1150, "fx"}},
      {"\\+", {900, "fy"}},  {"-", {200, "fy"}},    {"+", {200, "fy"}},       {"\\", {200, "fy"}},
      {"$", {1, "fx"}},
  };
  return t;
}

// These tests take unsigned bytes. A plain char may be negative from 0x80 up, which would make the
// comparisons with accented letters fail, so callers cast first.
bool eh_digito(unsigned char c) { return c >= '0' && c <= '9'; }
// Windows-1252 letters: the upper-case ones begin variables, as Prolog reads
// upper-case letters of any script.
bool eh_maiuscula(unsigned char c) {
  // 0xC0 to 0xDE are the accented capitals, except 0xD7, the multiplication sign. The four bytes
  // listed singly are capitals that Windows-1252 keeps in the 0x80 to 0x9F range.
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E ||
         c == 0x9F;
}
bool eh_minuscula(unsigned char c) {
  // 0xF7 is the division sign and is left out. The ordinal signs 0xAA and 0xBA and the micro sign
  // 0xB5 count as small letters, so they may begin or continue an unquoted name.
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x83 ||
         c == 0xAA || c == 0xBA || c == 0xB5;
}
bool eh_alfanumerico(unsigned char c) { return eh_minuscula(c) || eh_maiuscula(c) || eh_digito(c) || c == '_'; }
bool eh_simbolo(unsigned char c) {
  switch (c) {
    case '#': case '$': case '&': case '*': case '+': case '-': case '.': case '/': case ':':
    case '<': case '=': case '>': case '?': case '@': case '^': case '~': case '\\':
      return true;
    default:
      return false;
  }
}
// Takes in the control bytes, NUL among them, as well as DEL and the no-break space. Line ends are
// layout too, and pular_espacos counts them.
bool eh_espaco(unsigned char c) { return c <= ' ' || c == 0x7F || c == 0xA0; }

struct Token {
  enum class Tipo { nome, variavel, numero, texto, codigos, abre, abre_argumentos, fecha, abre_lista, fecha_lista,
                    abre_chave, fecha_chave, virgula, barra, fim, fim_do_texto };
  Tipo tipo = Tipo::fim_do_texto;
  // What the token says, not always what was written: a number holds the value numero_prolog gave,
  // a quoted atom its content with escapes resolved. Punctuation leaves it empty.
  std::string texto;
  // The line where the token begins, taken after the layout before it has been skipped.
  int linha = 1;
  bool espaco_antes = false;
  // Set for a name in single quotes. It keeps '-' from becoming the sign of a number and gives a
  // quoted operator standing alone priority 0.
  bool citado = false;
  std::vector<int> codigos;  // a back-quoted list's codes
};

// Thrown by the tokenizer and the parser alike and caught in ler_prolog, which turns it into an
// entry of the error list.
struct ErroLeitura {
  std::string mensagem;
  int linha;
};

// The code point of a Windows-1252 byte.
int codigo_de(unsigned char c) {
  // Goes through UTF-8 and decodes the result by hand. Three bytes are the longest case, since the
  // characters of Windows-1252 all lie below 0x10000. The euro sign, byte 0x80, becomes E2 82 AC,
  // which gives 0x2000 + 0x80 + 0x2C = 0x20AC, or 8364.
  const std::string u = utf8(std::string(1, static_cast<char>(c)));
  if (u.size() == 1) return static_cast<unsigned char>(u[0]);
  unsigned char a = static_cast<unsigned char>(u[0]);
  if (u.size() == 2) return ((a & 0x1F) << 6) | (static_cast<unsigned char>(u[1]) & 0x3F);
  return ((a & 0x0F) << 12) | ((static_cast<unsigned char>(u[1]) & 0x3F) << 6) | (static_cast<unsigned char>(u[2]) & 0x3F);
}

// The Windows-1252 bytes of a code point ("?" where the code page lacks it).
std::string bytes_de(int codigo) {
  // The inverse of codigo_de: encodes the code in UTF-8, then converts it. Code 0xE9 becomes C3 A9
  // and from there the single byte for "é". Codes from 0x10000 up have no place in the code page
  // and skip the conversion.
  std::string u;
  if (codigo < 0x80) {
    u += static_cast<char>(codigo);
  } else if (codigo < 0x800) {
    u += static_cast<char>(0xC0 | (codigo >> 6));
    u += static_cast<char>(0x80 | (codigo & 0x3F));
  } else if (codigo < 0x10000) {
    u += static_cast<char>(0xE0 | (codigo >> 12));
    u += static_cast<char>(0x80 | ((codigo >> 6) & 0x3F));
    u += static_cast<char>(0x80 | (codigo & 0x3F));
  } else {
    return "?";
  }
  return cp1252(u);
}

class Tokenizador {
 public:
  // Keeps a view, not a copy, so the text must outlive the tokenizer.
  explicit Tokenizador(std::string_view t) : t_(t) {}

  // The next token; throws ErroLeitura.
  Token proximo() {
    Token k;
    // Layout goes first, so that the line recorded next is the token's own and not that of the
    // blank before it.
    k.espaco_antes = pular_espacos();
    k.linha = linha_;
    // The default token is the end of the text. Asking again there gives the same answer, so the
    // parser and the recovery may both meet it.
    if (p_ >= t_.size()) return k;
    const unsigned char c = static_cast<unsigned char>(t_[p_]);
    const unsigned char d = p_ + 1 < t_.size() ? static_cast<unsigned char>(t_[p_ + 1]) : 0;
    if (eh_digito(c)) {
      k.tipo = Token::Tipo::numero;
      k.texto = numero();
      return k;
    }
    if (c == '_' || eh_maiuscula(c)) {
      k.tipo = Token::Tipo::variavel;
      while (p_ < t_.size() && eh_alfanumerico(static_cast<unsigned char>(t_[p_]))) k.texto += t_[p_++];
      return k;
    }
    if (eh_minuscula(c)) {
      k.tipo = Token::Tipo::nome;
      while (p_ < t_.size() && eh_alfanumerico(static_cast<unsigned char>(t_[p_]))) k.texto += t_[p_++];
      return k;
    }
    // Must come before the test for symbol characters, which would take the "." as a name. It sees
    // just a "." that starts a token: in "+." the run of symbols below takes both characters as
    // one name, and the clause does not end there.
    if (c == '.' && (d == 0 || eh_espaco(d) || d == '%')) {
      ++p_;
      k.tipo = Token::Tipo::fim;
      return k;
    }
    if (eh_simbolo(c)) {
      k.tipo = Token::Tipo::nome;
      while (p_ < t_.size() && eh_simbolo(static_cast<unsigned char>(t_[p_]))) k.texto += t_[p_++];
      return k;
    }
    // The byte is consumed before the switch, so quoted texts start after their opening quote, and
    // an unexpected character is already behind when its error is thrown.
    ++p_;
    switch (c) {
      case '!': case ';': k.tipo = Token::Tipo::nome; k.texto = std::string(1, static_cast<char>(c)); return k;
      case '(': k.tipo = Token::Tipo::abre; return k;
      case ')': k.tipo = Token::Tipo::fecha; return k;
      case '[': k.tipo = Token::Tipo::abre_lista; return k;
      case ']': k.tipo = Token::Tipo::fecha_lista; return k;
      case '{': k.tipo = Token::Tipo::abre_chave; return k;
      case '}': k.tipo = Token::Tipo::fecha_chave; return k;
      case ',': k.tipo = Token::Tipo::virgula; return k;
      case '|':
        // Two bars form an ordinary name; a single bar is punctuation, which ends the elements of
        // a list or acts as an infix operator.
        if (p_ < t_.size() && t_[p_] == '|') {
          ++p_;
          k.tipo = Token::Tipo::nome;
          k.texto = "||";
          return k;
        }
        k.tipo = Token::Tipo::barra;
        return k;
      case '\'': k.tipo = Token::Tipo::nome; k.citado = true; k.texto = citado('\''); return k;
      case '"': k.tipo = Token::Tipo::texto; k.texto = citado('"'); return k;
      case '`': {
        k.tipo = Token::Tipo::codigos;
        for (unsigned char b : citado('`')) k.codigos.push_back(codigo_de(b));
        return k;
      }
      default:
        throw ErroLeitura{"caractere inesperado '" + utf8(std::string(1, static_cast<char>(c))) + "'", linha_};
    }
  }

  // Whether a "(" follows at once, with no layout.
  bool parentese_colado() const { return p_ < t_.size() && t_[p_] == '('; }

  // Skips to just after the next end of clause (for recovery).
  void pular_clausula() {
    // Reads whole tokens instead of searching for a ".", so the point in 3.14 or one inside quotes
    // or a comment does not end the clause. Errors met on the way are dropped, as the clause has
    // already been reported.
    for (;;) {
      Token k;
      try {
        k = proximo();
      } catch (const ErroLeitura&) {
        if (p_ < t_.size()) ++p_;
        continue;
      }
      if (k.tipo == Token::Tipo::fim || k.tipo == Token::Tipo::fim_do_texto) return;
    }
  }

  int linha() const { return linha_; }

 private:
  // Leaves p on the last byte of the line end, so callers still step once afterwards. CR LF
  // therefore counts as one line, and bytes that end no line change nothing.
  void avancar_linha(size_t& p) {
    // CR LF, CR and LF each end a line.
    if (t_[p] == '\r') {
      ++linha_;
      if (p + 1 < t_.size() && t_[p + 1] == '\n') ++p;
    } else if (t_[p] == '\n') {
      ++linha_;
    }
  }

  bool pular_espacos() {
    bool pulou = false;
    while (p_ < t_.size()) {
      const unsigned char c = static_cast<unsigned char>(t_[p_]);
      if (eh_espaco(c)) {
        avancar_linha(p_);
        ++p_;
        pulou = true;
      } else if (c == '%') {
        while (p_ < t_.size() && t_[p_] != '\n' && t_[p_] != '\r') ++p_;
        pulou = true;
      } else if (c == '/' && p_ + 1 < t_.size() && t_[p_ + 1] == '*') {
        // Kept so that a comment without an end is reported at its opening and not at the end of
        // the text.
        const int inicio = linha_;
        p_ += 2;
        while (p_ + 1 < t_.size() && !(t_[p_] == '*' && t_[p_ + 1] == '/')) {
          avancar_linha(p_);
          ++p_;
        }
        if (p_ + 1 >= t_.size()) throw ErroLeitura{"comentário /* sem fim", inicio};
        p_ += 2;
        pulou = true;
      } else {
        break;
      }
    }
    return pulou;
  }

  // An escape after "\" inside quotes; -1 for a continued line (nothing).
  int escape() {
    if (p_ >= t_.size()) throw ErroLeitura{"escape no fim do texto", linha_};
    const unsigned char c = static_cast<unsigned char>(t_[p_++]);
    switch (c) {
      case 'n': return 10;
      case 't': return 9;
      case 'r': return 13;
      case 'a': return 7;
      case 'b': return 8;
      case 'f': return 12;
      case 'v': return 11;
      case 'e': return 27;
      case 's': return ' ';
      // Octal digits are taken as long as they come, and a closing "\" is consumed if present.
      // "\101\" goes 1, 8, 65 and yields "A".
      case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
        int v = c - '0';
        while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '7') v = v * 8 + (t_[p_++] - '0');
        if (p_ < t_.size() && t_[p_] == '\\') ++p_;
        return v;
      }
      // The limit is tested after each digit, so v cannot overflow however many follow. Setting
      // bit 0x20 folds "A" to "F" onto the small letters. The closing "\" is optional, as for
      // octal.
      case 'x': {
        int v = 0, n = 0;
        for (; p_ < t_.size() && std::isxdigit(static_cast<unsigned char>(t_[p_])); ++n) {
          const char h = t_[p_++];
          v = v * 16 + (eh_digito(static_cast<unsigned char>(h)) ? h - '0' : (h | 0x20) - 'a' + 10);
          if (v > 0x10FFFF) throw ErroLeitura{"escape \\x fora do Unicode", linha_};
        }
        if (n == 0) throw ErroLeitura{"escape \\x sem dígitos", linha_};
        if (p_ < t_.size() && t_[p_] == '\\') ++p_;
        return v;
      }
      case '\\': case '\'': case '"': case '`': return c;
      case '\n':
        // Steps back onto the line end so that avancar_linha can see it, count it and pass over a
        // CR LF pair as one. The -1 tells citado to add nothing and makes numero refuse it as a
        // character.
        --p_;
        avancar_linha(p_);
        ++p_;
        return -1;
      case '\r':
        --p_;
        avancar_linha(p_);
        ++p_;
        return -1;
      default:
        throw ErroLeitura{"escape desconhecido \\" + utf8(std::string(1, static_cast<char>(c))), linha_};
    }
  }

  // The characters of a quoted text, after its opening quote.
  std::string citado(char aspa) {
    std::string r;
    // An unclosed quote may run to the end of the text, so the error names the line where it
    // opened.
    const int inicio = linha_;
    for (;;) {
      if (p_ >= t_.size()) throw ErroLeitura{std::string("texto entre ") + aspa + " sem fim", inicio};
      const char c = t_[p_++];
      if (c == aspa) {
        // A doubled quote stands for one quote and the text goes on: 'a''b' is the atom a'b. A
        // single one closes.
        if (p_ < t_.size() && t_[p_] == aspa) {
          r += aspa;
          ++p_;
          continue;
        }
        return r;
      }
      if (c == '\\') {
        const int v = escape();
        if (v >= 0) r += bytes_de(v);
        continue;
      }
      if (c == '\n' || c == '\r') {
        // A line end inside quotes is counted too; otherwise the lines of the tokens and errors
        // that follow would be too low.
        --p_;
        avancar_linha(p_);
        ++p_;
      }
      r += c;
    }
  }

  // A number's text as written, its value as numero_prolog writes it.
  std::string numero() {
    const size_t inicio = p_;
    // Gives 0 past the end. No digit test accepts 0, so the lookaheads below need no bounds checks
    // of their own.
    auto em = [&](size_t q) { return q < t_.size() ? static_cast<unsigned char>(t_[q]) : 0; };
    // Has to precede the radix form. With "0" read as a base, 0'a would be the number 0 followed
    // by an open quote. Here it yields the text "97", without going through numero_prolog.
    if (t_[p_] == '0' && em(p_ + 1) == '\'') {
      // 0'c: the character's code; 0'' (or 0''') the quote.
      p_ += 2;
      if (p_ >= t_.size()) throw ErroLeitura{"0' sem caractere", linha_};
      int v;
      if (t_[p_] == '\\') {
        ++p_;
        v = escape();
        if (v < 0) throw ErroLeitura{"0' sem caractere", linha_};
      } else if (t_[p_] == '\'') {
        ++p_;
        if (em(p_) == '\'') ++p_;
        v = '\'';
      } else {
        v = codigo_de(static_cast<unsigned char>(t_[p_++]));
      }
      return std::to_string(v);
    }
    // An underscore is taken only together with a valid digit after it: 1_000 is one number, while
    // in "1_" the underscore is left to start the next token.
    auto digitos = [&](auto valido) {
      while (p_ < t_.size()) {
        if (valido(em(p_))) ++p_;
        else if (em(p_) == '_' && p_ + 1 < t_.size() && valido(em(p_ + 1))) p_ += 2;
        else break;
      }
    };
    auto eh_hex = [](unsigned char c) { return std::isxdigit(c) != 0; };
    auto eh_oct = [](unsigned char c) { return c >= '0' && c <= '7'; };
    auto eh_bin = [](unsigned char c) { return c == '0' || c == '1'; };
    if (t_[p_] == '0' && (em(p_ + 1) == 'x' || em(p_ + 1) == 'o' || em(p_ + 1) == 'b')) {
      const char base = t_[p_ + 1];
      auto valido = [&](unsigned char c) { return base == 'x' ? eh_hex(c) : base == 'o' ? eh_oct(c) : eh_bin(c); };
      // Without a digit of the base after the prefix nothing is consumed here: "0xg" reads as the
      // number 0 followed by the name xg.
      if (valido(em(p_ + 2))) {
        p_ += 2;
        digitos(valido);
        return valor(inicio);
      }
    }
    digitos([](unsigned char c) { return eh_digito(c); });
    if (em(p_) == '\'' && std::isalnum(em(p_ + 1))) {
      // A run of digits too long for a long makes strtol return its largest value, which the range
      // test then rejects as a base.
      const long base = std::strtol(std::string(t_.substr(inicio, p_ - inicio)).c_str(), nullptr, 10);
      if (base >= 2 && base <= 36) {
        auto valido = [&](unsigned char c) {
          // Letters count from 10 in either case, and 99 stands above any base allowed. In 16'FF
          // each F gives 15, below 16, and the whole text goes to numero_prolog.
          const int d = eh_digito(c) ? c - '0' : std::isalpha(c) ? (c | 0x20) - 'a' + 10 : 99;
          return d < base;
        };
        // The first digit is tested before the quote is passed, so that in 2'9 the number ends at
        // 2 and the quote opens a quoted atom.
        if (valido(em(p_ + 1))) {
          ++p_;
          digitos(valido);
          return valor(inicio);
        }
      }
    }
    // A rational such as 1r3: the "r" belongs to the number only when a digit follows.
    if (em(p_) == 'r' && eh_digito(em(p_ + 1))) {
      ++p_;
      digitos([](unsigned char c) { return eh_digito(c); });
      return valor(inicio);
    }
    bool flutuante = false;
    // The digit after the point is what separates 1.5 from "1." at the end of a clause, where the
    // point must stay unread to become the end token.
    if (em(p_) == '.' && eh_digito(em(p_ + 1))) {
      flutuante = true;
      ++p_;
      while (eh_digito(em(p_))) ++p_;
    }
    if ((em(p_) == 'e' || em(p_) == 'E') &&
        (eh_digito(em(p_ + 1)) || ((em(p_ + 1) == '+' || em(p_ + 1) == '-') && eh_digito(em(p_ + 2))))) {
      // Passes the "e" and the sign or first digit, both already checked. An exponent needs no
      // fraction (1e10), while Inf and NaN are accepted only after one, as in 1.0Inf.
      p_ += 2;
      while (eh_digito(em(p_))) ++p_;
    } else if (flutuante && t_.substr(p_, 3) == "Inf") {
      p_ += 3;
    } else if (flutuante && t_.substr(p_, 3) == "NaN") {
      p_ += 3;
    }
    return valor(inicio);
  }

  std::string valor(size_t inicio) {
    const std::string texto(t_.substr(inicio, p_ - inicio));
    auto v = numero_prolog(texto);
    // The scan above settles where the number ends; whether it has a value is decided by
    // numero_prolog, and a refusal becomes a syntax error.
    if (!v) throw ErroLeitura{"número mal formado: " + utf8(texto), linha_};
    return *v;
  }

  std::string_view t_;
  size_t p_ = 0;
  int linha_ = 1;
};

// Reads with one token of lookahead: atual_ is the token not yet consumed, and the methods return
// with it on the first token after what they read. Recursion follows the nesting of the terms. The
// constructor already reads a token, so it may throw.
class Parser {
 public:
  explicit Parser(Tokenizador& tk) : tk_(tk) { avancar(); }

  // One clause, or false at the end of the text.
  bool clausula(ClausulaProlog& c) {
    if (atual_.tipo == Token::Tipo::fim_do_texto) return false;
    c.linha = atual_.linha;
    // The limit applies per clause, so the count starts again here.
    nos_ = 0;
    int prioridade = 0;
    c.termo = termo(1200, prioridade);
    // termo stops at the first token it cannot use. Anything but the "." at this point means that
    // an operand follows without an operator, or that the priorities do not fit.
    if (atual_.tipo != Token::Tipo::fim) erro("operador esperado");
    c.linha_fim = atual_.linha;
    avancar();
    return true;
  }

  // After an error: the rest of the clause skipped.
  void recuperar() {
    // When the error fell on the "." itself, the tokenizer is already past the clause; skipping
    // again would lose the next one.
    if (atual_.tipo == Token::Tipo::fim) {
      avancar_seguro();
      return;
    }
    if (atual_.tipo != Token::Tipo::fim_do_texto) tk_.pular_clausula();
    avancar_seguro();
  }

  const Token& atual() const { return atual_; }

 private:
  [[noreturn]] void erro(const std::string& m) { throw ErroLeitura{m, atual_.linha}; }

  void avancar() {
    atual_ = tk_.proximo();
    // Must be taken right after the token, while the tokenizer stands at its end. It is what tells
    // f(a) from f (a).
    colado_ = tk_.parentese_colado();
  }
  // Used after an error has been reported: a token that cannot be read costs the rest of its
  // clause, without a second report.
  void avancar_seguro() {
    for (;;) {
      try {
        avancar();
        return;
      } catch (const ErroLeitura&) {
        tk_.pular_clausula();
      }
    }
  }

  void esperar(Token::Tipo tipo, const char* o_que) {
    if (atual_.tipo != tipo) erro(std::string("esperava ") + o_que);
    avancar();
  }

  // Whether the current token may begin a term.
  bool comeca_termo() const {
    // Decides whether a prefix operator has an operand or is an atom. In "- = x" the name after
    // "-" is infix and not prefix, so "-" is an atom. A name with "(" joined to it begins a
    // compound, even an infix one such as =(a,b).
    switch (atual_.tipo) {
      case Token::Tipo::nome:
        return !(infixos().count(atual_.texto) && !prefixos().count(atual_.texto)) || colado_;
      case Token::Tipo::variavel: case Token::Tipo::numero: case Token::Tipo::texto: case Token::Tipo::codigos:
      case Token::Tipo::abre: case Token::Tipo::abre_lista: case Token::Tipo::abre_chave:
        return true;
      default:
        return false;
    }
  }

  // Expects the current token to be the first of the first argument. At least one argument is
  // required, so f() is a syntax error.
  std::vector<TermoProlog> argumentos(Token::Tipo fecha, const char* o_que) {
    std::vector<TermoProlog> args;
    for (;;) {
      int p = 0;
      args.push_back(termo(999, p));
      if (atual_.tipo == Token::Tipo::virgula) {
        avancar();
        continue;
      }
      esperar(fecha, o_que);
      return args;
    }
  }

  // Counts a node of the clause being read; the walks over a clause's
  // terms recurse, so a clause has a bounded size.
  void contar_no() {
    // Counts primaries, list cells and infix terms. Since each nested term passes through
    // primario, the count also bounds the depth of the parser's own recursion.
    if (++nos_ > kMaxNos) erro("cláusula grande demais (mais de " + std::to_string(kMaxNos) + " termos)");
  }

  // Reads a term up to the first infix operator. The priority returned is 0 except for a prefix
  // operator with its operand and for an unquoted operator standing as an atom.
  TermoProlog primario(int max, int& prioridade) {
    contar_no();
    prioridade = 0;
    // Copied, since avancar overwrites both the token and the flag, and the name is still needed
    // afterwards.
    Token k = atual_;
    const bool colado = colado_;
    switch (k.tipo) {
      case Token::Tipo::numero:
        avancar();
        return {TermoProlog::Tipo::numero, k.texto, {}};
      case Token::Tipo::variavel:
        avancar();
        return {TermoProlog::Tipo::variavel, k.texto, {}};
      case Token::Tipo::texto:
        avancar();
        return {TermoProlog::Tipo::texto, k.texto, {}};
      case Token::Tipo::codigos: {
        // Counted before any cell is built, so an oversized list is refused early.
        for (size_t q = 0; q < k.codigos.size(); ++q) contar_no();
        avancar();
        TermoProlog lista = TermoProlog::atomo("[]");
        // Built from the last code back, since a cell needs its tail: `ab` becomes
        // '[|]'(97,'[|]'(98,[])).
        for (size_t q = k.codigos.size(); q-- > 0;)
          lista = TermoProlog::composto("[|]", {{TermoProlog::Tipo::numero, std::to_string(k.codigos[q]), {}}, lista});
        return lista;
      }
      case Token::Tipo::abre:
      case Token::Tipo::abre_argumentos: {
        avancar();
        // The inner priority goes into a local and is dropped, so the parenthesised term has
        // priority 0 outside. That is why (a:-b) may be an argument although ":-" has 1200.
        int p = 0;
        TermoProlog t = termo(1200, p);
        esperar(Token::Tipo::fecha, "')'");
        return t;
      }
      case Token::Tipo::abre_lista: {
        avancar();
        if (atual_.tipo == Token::Tipo::fecha_lista) {
          avancar();
          return TermoProlog::atomo("[]");
        }
        std::vector<TermoProlog> elementos;
        TermoProlog cauda = TermoProlog::atomo("[]");
        for (;;) {
          int p = 0;
          // The cell counts besides its element, which primario counts by itself.
          contar_no();
          elementos.push_back(termo(999, p));
          if (atual_.tipo == Token::Tipo::virgula) {
            avancar();
            continue;
          }
          // After the bar comes a single term, the tail, and then the bracket. [a,b|T] ends as
          // '[|]'(a,'[|]'(b,T)); without a bar the tail stays [].
          if (atual_.tipo == Token::Tipo::barra) {
            avancar();
            cauda = termo(999, p);
          }
          esperar(Token::Tipo::fecha_lista, "']'");
          break;
        }
        for (size_t q = elementos.size(); q-- > 0;)
          cauda = TermoProlog::composto("[|]", {std::move(elementos[q]), std::move(cauda)});
        return cauda;
      }
      case Token::Tipo::abre_chave: {
        avancar();
        if (atual_.tipo == Token::Tipo::fecha_chave) {
          avancar();
          return TermoProlog::atomo("{}");
        }
        int p = 0;
        // Read at 1200, so a comma inside does not separate arguments: {a,b} is {} with the one
        // argument ','(a,b).
        TermoProlog t = termo(1200, p);
        esperar(Token::Tipo::fecha_chave, "'}'");
        return TermoProlog::composto("{}", {std::move(t)});
      }
      case Token::Tipo::nome:
        break;
      case Token::Tipo::virgula:
      case Token::Tipo::barra:
        erro("termo esperado antes de '" + std::string(k.tipo == Token::Tipo::virgula ? "," : "|") + "'");
      default:
        erro("termo esperado");
    }
    avancar();
    // Comes before the sign and the operators, so -(1) is a compound with functor "-" and not the
    // number -1.
    if (colado) {
      avancar();  // the "("
      std::vector<TermoProlog> args = argumentos(Token::Tipo::fecha, "')' ou ','");
      return TermoProlog::composto(k.texto, std::move(args));
    }
    // A "-" right before a number is its sign.
    if (k.texto == "-" && !k.citado && atual_.tipo == Token::Tipo::numero && !atual_.espaco_antes) {
      // A subtraction does not get here: in X-1 termo takes the "-" as infix before a primary is
      // read. With layout, "- 1" falls through to the prefix operator and gives the compound -(1).
      std::string n = atual_.texto;
      avancar();
      return {TermoProlog::Tipo::numero, numero_prolog("-" + n).value_or("-" + n), {}};
    }
    auto pre = prefixos().find(k.texto);
    if (pre != prefixos().end() && comeca_termo()) {
      int p = pre->second.prioridade;
      // In an argument or a list element the room is 999, so [dynamic a] is read with 1150 lowered
      // to 999 and its operand at 998. Where the room is smaller still, 999 does not fit and termo
      // reports a conflict.
      if (p > max) p = 999;
      // With fy the operand may have the operator's own priority, so \+ \+ a nests: 900 inside
      // 900.
      const int arg_max = std::string(pre->second.tipo) == "fy" ? p : p - 1;
      int pa = 0;
      TermoProlog arg = termo(arg_max, pa);
      prioridade = p;
      return TermoProlog::composto(k.texto, {std::move(arg)});
    }
    const bool operador = infixos().count(k.texto) || pre != prefixos().end();
    // An unquoted operator standing as an atom takes the higher of its two priorities, capped at
    // the room so that termo does not reject it. In "- = x" the "-" counts 500, which fits the 699
    // left of "=".
    prioridade = operador && !k.citado ? std::min(max, std::max(infixos().count(k.texto) ? infixos().at(k.texto).prioridade : 0,
                                                                pre != prefixos().end() ? pre->second.prioridade : 0))
                                       : 0;
    return TermoProlog::atomo(k.texto);
  }

  // Takes the operators that fit max and leaves the others to the caller. In 2*3+4 the right side
  // of "*" is read at 399, so "+" (500) stops it, and the outer loop then takes 2*3 as its left
  // side.
  TermoProlog termo(int max, int& prioridade) {
    TermoProlog esquerda = primario(max, prioridade);
    if (prioridade > max) erro("conflito de prioridade de operadores");
    for (;;) {
      std::string nome;
      if (atual_.tipo == Token::Tipo::nome) nome = atual_.texto;
      else if (atual_.tipo == Token::Tipo::virgula) nome = ",";
      else if (atual_.tipo == Token::Tipo::barra) nome = "|";
      else break;
      auto op = infixos().find(nome);
      if (op == infixos().end()) {
        if (atual_.tipo == Token::Tipo::nome) erro("operador esperado antes de '" + utf8(nome) + "'");
        break;
      }
      const int p = op->second.prioridade;
      const std::string tipo = op->second.tipo;
      // The room on each side. In a-b-c the right side is read at 499 and stops after b; a-b, at
      // 500, then fits on the left. In a=b=c the left side has 700 against 699, so the second "="
      // is not taken and clausula reports an error.
      const int esq = tipo == "yfx" ? p : p - 1, dir = tipo == "xfy" ? p : p - 1;
      // The operator stays in atual_. This is how a "," (1000) ends an argument read at 999 and
      // reaches argumentos.
      if (p > max || prioridade > esq) break;
      avancar();
      int pd = 0;
      TermoProlog direita = termo(dir, pd);
      esquerda = TermoProlog::composto(nome, {std::move(esquerda), std::move(direita)});
      contar_no();
      // The next round compares this with the left room of the following operator.
      prioridade = p;
    }
    return esquerda;
  }

  static constexpr int kMaxNos = 4000;
  Tokenizador& tk_;
  Token atual_;
  bool colado_ = false;
  int nos_ = 0;
};

// Uses the tokenizer's own letter tests, so a name written bare is read back as one name. The
// empty name fails and is quoted.
bool eh_nome_simples(const std::string& s) {
  if (s.empty() || !eh_minuscula(static_cast<unsigned char>(s[0]))) return false;
  for (unsigned char c : s)
    if (!eh_alfanumerico(c)) return false;
  return true;
}

bool eh_nome_simbolico(const std::string& s) {
  if (s.empty()) return false;
  for (unsigned char c : s)
    if (!eh_simbolo(c)) return false;
  return s.rfind("/*", 0) != 0 && s != ".";
}

}  // namespace

// Priorities in the table start above 0, so 0 means "no such operator" and callers use the result
// as a condition. tipo may be null and is left untouched when nothing is found.
int operador_infixo(const std::string& nome, std::string* tipo) {
  auto it = infixos().find(nome);
  if (it == infixos().end()) return 0;
  if (tipo) *tipo = it->second.tipo;
  return it->second.prioridade;
}

int operador_prefixo(const std::string& nome, std::string* tipo) {
  auto it = prefixos().find(nome);
  if (it == prefixos().end()) return 0;
  if (tipo) *tipo = it->second.tipo;
  return it->second.prioridade;
}

// Clauses and errors are collected side by side in the order of the text: a syntax error drops its
// clause and reading goes on after it.
LeituraProlog ler_prolog(std::string_view texto) {
  LeituraProlog r;
  Tokenizador tk(texto);
  std::unique_ptr<Parser> parser;
  for (;;) {
    try {
      // Built inside the try because the constructor reads the first token. If that fails there is
      // no parser to recover with, so the tokenizer skips the clause directly and construction is
      // tried again from there.
      if (!parser) parser = std::make_unique<Parser>(tk);
      ClausulaProlog c;
      if (!parser->clausula(c)) break;
      r.clausulas.push_back(std::move(c));
    } catch (const ErroLeitura& e) {
      r.erros.push_back({e.linha, "erro de sintaxe: " + e.mensagem});
      if (!parser) {
        tk.pular_clausula();
        continue;
      }
      parser->recuperar();
    }
  }
  return r;
}

std::string escrever_atomo(const std::string& nome) {
  if (eh_nome_simples(nome) || eh_nome_simbolico(nome) || nome == "[]" || nome == "!" || nome == ";" ||
      nome == "{}" || nome == ",")
    return nome == "," ? "','" : nome;
  std::string r = "'";
  // Unsigned, so that bytes from 0x80 up do not pass for control characters; they are written as
  // they are.
  for (unsigned char c : nome) {
    if (c == '\'' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c == '\n') {
      r += "\\n";
    } else if (c == '\t') {
      r += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      static const char kHex[] = "0123456789abcdef";
      // The closing "\" is needed, since a following letter or digit could otherwise be read as
      // part of the code. Byte 0x1B is written \x1b\.
      r += "\\x";
      r += kHex[c >> 4];
      r += kHex[c & 15];
      r += '\\';
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "'";
}

namespace {

// Declared ahead because escrever and operando call each other.
void escrever(const TermoProlog& t, int max, std::string& s);

// An operand of an operator: an atom that is an operator goes in parentheses.
void operando(const TermoProlog& t, int max, std::string& s) {
  // Keeps the atom from being taken for an operator when read back: '='(a,+) is written a=(+).
  if (t.tipo == TermoProlog::Tipo::atomo && (operador_infixo(t.nome) || operador_prefixo(t.nome))) {
    s += "(" + escrever_atomo(t.nome) + ")";
    return;
  }
  escrever(t, max, s);
}

// Two symbol characters in a row would read as one name: a blank between.
void separar(std::string& s, const std::string& seguinte) {
  // In '='(a,\(b)) the "=" and the "\" would join into another name, so the text becomes a= \b.
  if (!s.empty() && !seguinte.empty() && eh_simbolo(static_cast<unsigned char>(s.back())) &&
      eh_simbolo(static_cast<unsigned char>(seguinte[0])))
    s += ' ';
}

// Appends t to s, in parentheses where its operator's priority exceeds max. The end of s matters
// as well: it decides whether a blank is needed before the next piece.
void escrever(const TermoProlog& t, int max, std::string& s) {
  switch (t.tipo) {
    case TermoProlog::Tipo::atomo: {
      const std::string a = escrever_atomo(t.nome);
      separar(s, a);
      s += a;
      return;
    }
    case TermoProlog::Tipo::numero:
      // A negative number as an operand of an operator is set apart.
      if (!t.nome.empty() && t.nome[0] == '-' && !s.empty() && eh_simbolo(static_cast<unsigned char>(s.back())))
        s += ' ';
      s += t.nome;
      return;
    case TermoProlog::Tipo::variavel:
      s += t.nome;
      return;
    case TermoProlog::Tipo::texto: {
      s += '"';
      for (char c : t.nome) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
      }
      s += '"';
      return;
    }
    case TermoProlog::Tipo::composto:
      break;
  }
  if (t.eh("[|]", 2)) {
    s += '[';
    const TermoProlog* p = &t;
    // Follows the tails in a loop, so the length of a list adds no recursion. What remains at the
    // end is written after "|" unless it is []: '[|]'(a,'[|]'(b,T)) gives [a,b|T].
    for (bool primeiro = true; p->eh("[|]", 2); p = &p->args[1], primeiro = false) {
      if (!primeiro) s += ',';
      escrever(p->args[0], 999, s);
    }
    if (!p->eh("[]", 0)) {
      s += '|';
      escrever(*p, 999, s);
    }
    s += ']';
    return;
  }
  if (t.eh("{}", 1)) {
    s += '{';
    escrever(t.args[0], 1200, s);
    s += '}';
    return;
  }
  std::string tipo;
  if (t.args.size() == 2) {
    if (int p = operador_infixo(t.nome, &tipo)) {
      const bool par = p > max;
      if (par) s += '(';
      // The same rooms as in termo, so the grouping survives: -(-(a,b),c) is written a-b-c, and
      // -(a,-(b,c)) is written a-(b-c), as the inner 500 exceeds 499.
      operando(t.args[0], tipo == "yfx" ? p : p - 1, s);
      const bool alfa = eh_minuscula(static_cast<unsigned char>(t.nome[0]));
      // Comma and bar are written bare, because escrever_atomo would quote them. Operators made of
      // letters need a blank on both sides, as in X is Y, or they would merge with their operands.
      if (t.nome == ",") s += ",";
      else if (t.nome == "|") s += "|";
      else if (alfa) s += " " + escrever_atomo(t.nome) + " ";
      else {
        separar(s, t.nome);
        s += escrever_atomo(t.nome);
      }
      operando(t.args[1], tipo == "xfy" ? p : p - 1, s);
      if (par) s += ')';
      return;
    }
  }
  if (t.args.size() == 1 && t.nome != "-" && t.nome != "+") {
    if (int p = operador_prefixo(t.nome, &tipo)) {
      const bool par = p > max;
      if (par) s += '(';
      else separar(s, escrever_atomo(t.nome));
      s += escrever_atomo(t.nome);
      const TermoProlog& a = t.args[0];
      const bool alfa = eh_minuscula(static_cast<unsigned char>(t.nome[0]));
      // The blank keeps a parenthesised operand from reading as an argument list: '\+'(','(a,b))
      // must come out as \+ (a,b), since \+(a,b) would have two arguments.
      if (alfa || a.tipo == TermoProlog::Tipo::composto || a.tipo == TermoProlog::Tipo::numero) s += ' ';
      operando(a, tipo == "fy" ? p : p - 1, s);
      if (par) s += ')';
      return;
    }
  }
  if (t.args.size() == 1 && (t.nome == "-" || t.nome == "+")) {
    // -(1) is not the number -1: a number operand is set apart.
    const bool par = 200 > max;
    // Both signs have priority 200, so parentheses appear where less room is left: '^'(-(a),b) is
    // written (-a)^b, the left side of "^" having 199.
    if (par) s += '(';
    else separar(s, t.nome);
    s += t.nome;
    const TermoProlog& a = t.args[0];
    // The blank also serves operands that begin with a symbol or a parenthesis: -(-(a)) is written
    // - -a, and -(a+b) is written - (a+b), which cannot be read as a call.
    if ((a.tipo == TermoProlog::Tipo::numero && t.nome == "-") || (a.tipo == TermoProlog::Tipo::composto && a.args.size() <= 2 &&
                                                 (operador_prefixo(a.nome) || operador_infixo(a.nome)) &&
                                                 !a.eh("[|]", 2)) ||
        (a.tipo == TermoProlog::Tipo::atomo && eh_nome_simbolico(a.nome)))
      s += ' ';
    operando(a, 200, s);
    if (par) s += ')';
    return;
  }
  s += escrever_atomo(t.nome);
  s += '(';
  for (size_t k = 0; k < t.args.size(); ++k) {
    if (k) s += ',';
    // At 999 a comma term gets its own parentheses: f with the one argument ','(a,b) is written
    // f((a,b)), not f(a,b).
    escrever(t.args[k], 999, s);
  }
  s += ')';
}

}  // namespace

std::string escrever_termo(const TermoProlog& termo) {
  std::string s;
  // 1200 is the highest priority in the tables, so the outermost term gets no parentheses.
  escrever(termo, 1200, s);
  return s;
}

}  // namespace velcora
