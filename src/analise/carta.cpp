// Earley's chart (see carta.h), position after position. Rule index
// g.regras.size() is the virtual start rule whose body is the start symbol.
//
// The items of one dotted rule at one position are kept as one set of
// origins, a bitset, and worked on a set at a time:
// - An item with no term read, (r, 0, k), exists exactly when r's head is
//   predicted at k, so those are not stored: a bitset of predicted symbols
//   per position stands for them. Predicting a symbol predicts, depth first,
//   the first term of each of its rules; a rule whose first term is nullable
//   puts k into its item after one term, and an empty rule completes its
//   head over k..k. What a symbol predicts is found once per chart: where
//   none of it is predicted yet and no rule in it is empty or starts
//   nullable, its prediction is an OR of those bits.
// - Every other item (r, t >= 1) of position k has a set of origins there.
//   A waiting item whose set grows goes to a worklist; taking it, its new
//   origins are advanced past a nullable next term at once (so a completion
//   over k..k, which only a nullable symbol has, needs no walk). The new
//   origins of a complete item are at once completions of its head, and
//   each new one from o < k goes to a second worklist: it advances the
//   items waiting at o for the head, the ones with no term read (if their
//   head was predicted at o) by adding o, the others by adding their whole
//   set at o, a few words of bits. A complete item after one term gets each
//   origin once (from that term's completion, or from prediction when the
//   term is nullable), so it is counted and not stored.
// - A scan is the completion of a word's symbols over k..k + 1, for those
//   predicted at k; the next position starts from what they advance, and an
//   empty one ends the parse there.
// With a recorder, every item added is also written down with where it
// came from (the item it advances or that predicted it, the completion it
// crosses): the closures are then walked rule by rule, and each addition
// names its items; without one, a test of a pointer is all it costs.
// Once a position is finished, the sets of its items that wait for a symbol
// and of its completions are filed in one array of bits, found through
// dense tables by position and key (a set of one origin, the common case,
// is kept in the table itself); the working sets are reused. A
// completion of a highly ambiguous symbol thus costs words of bits, not
// one step per item, and nothing is allocated per item.
#include "analise/carta.h"

#include <algorithm>
#include <bit>

#include "analise/orcamento.h"

namespace velcora::analise_interna {

Carta::Carta(const Gramatica& g, const std::vector<int>& palavras, Orcamento* orcamento, RegistroCarta* registro)
    : g_(g), orcamento_(orcamento), w_(palavras), n_(static_cast<int>(palavras.size())), virtual_(static_cast<int>(g.regras.size())) {
  registro_ = registro;
  const int simbolos = g.simbolos();
  const std::vector<int> corpo_virtual = g.inicio >= 0 ? std::vector<int>{g.inicio} : std::vector<int>{};
  auto corpo_de = [&](int r) -> const std::vector<int>& { return r < virtual_ ? g.regras[r].corpo : corpo_virtual; };
  int chaves = 0;
  for (int r = 0; r <= virtual_; ++r) {
    base_.push_back(chaves);
    chaves += static_cast<int>(corpo_de(r).size());
  }
  proximo_.assign(static_cast<size_t>(chaves), -1);
  cabeca_.assign(static_cast<size_t>(chaves), -1);
  espera_de_.assign(static_cast<size_t>(chaves), -1);
  avanca_.assign(static_cast<size_t>(chaves), 0);
  completavel_.assign(static_cast<size_t>(simbolos), -1);
  auto completavel = [&](int s) {
    if (completavel_[s] < 0) completavel_[s] = completaveis_++;
  };
  std::vector<int> conta0(static_cast<size_t>(simbolos) + 1, 0), conta(static_cast<size_t>(simbolos) + 1, 0);
  sem_conjunto_.assign(static_cast<size_t>(chaves), 0);
  for (int r = 0; r <= virtual_; ++r) {
    const std::vector<int>& c = corpo_de(r);
    const int m = static_cast<int>(c.size());
    if (m == 1) sem_conjunto_[chave(r, 1)] = 1;
    if (r < virtual_) {
      completavel(g.regras[r].cabeca);
    }
    if (m > 0) ++conta0[c[0]];
    for (int t = 1; t <= m; ++t) {
      const int d = chave(r, t);
      cabeca_[d] = r < virtual_ ? g.regras[r].cabeca : -1;
      if (t < m) {
        proximo_[d] = c[t];
        avanca_[d] = g.anulavel[c[t]];
        espera_de_[d] = esperas_++;
        ++conta[c[t]];
      }
    }
  }
  for (const Entrada& e : g.entradas) {
    completavel(e.simbolo);
    bool visto = false;
    for (int s : lexicais_coringa_) visto = visto || s == e.simbolo;
    if (!visto) lexicais_coringa_.push_back(e.simbolo);
  }
  // The uses of each symbol as a rule's term, by symbol.
  usos0_inicio_.assign(static_cast<size_t>(simbolos) + 1, 0);
  usos_inicio_.assign(static_cast<size_t>(simbolos) + 1, 0);
  for (int s = 0; s < simbolos; ++s) {
    usos0_inicio_[s + 1] = usos0_inicio_[s] + conta0[s];
    usos_inicio_[s + 1] = usos_inicio_[s] + conta[s];
  }
  usos0_.resize(static_cast<size_t>(usos0_inicio_[simbolos]));
  usos_.resize(static_cast<size_t>(usos_inicio_[simbolos]));
  std::vector<int> livre0(usos0_inicio_.begin(), usos0_inicio_.end() - 1), livre(usos_inicio_.begin(), usos_inicio_.end() - 1);
  for (int r = 0; r <= virtual_; ++r) {
    const std::vector<int>& c = corpo_de(r);
    const int m = static_cast<int>(c.size());
    if (m > 0) usos0_[livre0[c[0]]++] = {chave(r, 1), cabeca_[chave(r, 1)]};
    for (int t = 1; t < m; ++t) usos_[livre[c[t]]++] = {espera_de_[chave(r, t)], chave(r, t + 1)};
  }

  // The rules of each symbol, by symbol, for prediction.
  regras_inicio_.assign(static_cast<size_t>(simbolos) + 1, 0);
  for (int a = 0; a < simbolos; ++a) {
    regras_inicio_[a + 1] = regras_inicio_[a] + static_cast<int>(g.regras_de[a].size());
    for (int r : g.regras_de[a]) {
      const std::vector<int>& c = g.regras[r].corpo;
      regras_.push_back({c.empty() ? -1 : c[0], c.empty() ? -1 : chave(r, 1), !c.empty() && g.anulavel[c[0]]});
    }
  }

  palavras_simbolos_ = (simbolos + 63) / 64 + (simbolos == 0);
  const size_t posicoes = static_cast<size_t>(n_) + 1;
  // The tables by position are sized at once: a long sentence over many
  // rules may ask more than the budget before any work is done.
  const size_t por_posicao = static_cast<size_t>(palavras_simbolos_) * 8 + static_cast<size_t>(esperas_ + completaveis_) * 4;
  if (orcamento_ && !orcamento_->guardar(posicoes * por_posicao / kBytesPorEntrada + 1)) {
    parou_ = true;
    return;
  }
  predito_.assign(posicoes * static_cast<size_t>(palavras_simbolos_), 0);
  espera_.assign(posicoes * static_cast<size_t>(esperas_), -1);
  completos_.assign(posicoes * static_cast<size_t>(completaveis_), -1);
  fecho_de_.assign(static_cast<size_t>(simbolos), -1);
  aberto_.assign(static_cast<size_t>(chaves), -1);
  na_fila_.assign(static_cast<size_t>(chaves), 0);
  completo_aberto_.assign(static_cast<size_t>(completaveis_), -1);
  delta_.resize(static_cast<size_t>(largura(n_)));
}

bool Carta::completo(int s, int i, int j) const {
  if (s < 0 || s >= g_.simbolos() || i < 0 || j < i || j > n_) return false;
  const int c = completavel_[s];
  if (c < 0) return false;
  const int off = completos_[static_cast<size_t>(j) * static_cast<size_t>(completaveis_) + static_cast<size_t>(c)];
  if (off < 0) return off == so(i);
  return (bits_[static_cast<size_t>(off) + static_cast<size_t>(i >> 6)] >> (i & 63)) & 1;
}

bool Carta::gastar_orcamento() {
  const size_t bytes = bits_.size() * sizeof(std::uint64_t);
  const size_t novos = (bytes - bytes_contados_) / kBytesPorEntrada;
  bytes_contados_ += novos * kBytesPorEntrada;
  if (!orcamento_->guardar(novos) || !orcamento_->conferir()) parou_ = true;
  return !parou_;
}

int Carta::analisar() {
  if (parou_) return -1;
  if (g_.inicio < 0) return 0;
  for (int k = 0; k <= n_; ++k) {
    if (orcamento_ && k > 0 && !gastar_orcamento()) {
      k_ = -1;
      return -1;
    }
    abrir(k);
    if (k == 0) {
      prever(g_.inicio);
    } else {
      auto ler = [&](int s, int entrada) {
        if (!predito(k - 1, s)) return;
        std::uint64_t& palavra = completados(completavel_[s])[(k - 1) >> 6];
        const std::uint64_t bit = std::uint64_t(1) << ((k - 1) & 63);
        if (palavra & bit) return;
        palavra |= bit;
        ++completos_contados_;
        if (registro_) [[unlikely]] {
          ItemDaCarta lido;
          lido.tipo = ItemDaCarta::Tipo::leitura;
          lido.entrada = entrada;
          lido.ponto = 1;
          lido.inicio = k - 1;
          lido.fim = k;
          const int id = registrar(lido);
          if (id >= 0) registro_->conclusao_de_.emplace(chave_conclusao(k, s, k - 1), id);
        }
        completar(s, k - 1);
      };
      const size_t antes = itens_;
      const int w = w_[k - 1];
      if (w >= 0) {
        for (int e : g_.entradas_de[w]) ler(g_.entradas[e].simbolo, e);
      } else if (w == kCoringa) {
        for (int s : lexicais_coringa_) ler(s, -1);
      }
      if (itens_ == antes) {
        k_ = -1;
        return k - 1;
      }
    }
    processar();
    fechar();
  }
  k_ = -1;
  return -1;
}

void Carta::abrir(int k) {
  k_ = k;
  w_k_ = largura(k);
}

inline std::uint64_t* Carta::reservar(int palavras) {
  // Words past `usado_` are kept zero: fechar clears what a position used.
  if (usado_ + static_cast<size_t>(palavras) > trabalho_.size())
    trabalho_.resize(std::max(2 * trabalho_.size(), usado_ + static_cast<size_t>(palavras)), 0);
  std::uint64_t* p = trabalho_.data() + usado_;
  usado_ += static_cast<size_t>(palavras);
  return p;
}

inline std::uint64_t* Carta::conjunto(int d) {
  int& off = aberto_[d];
  if (off >= 0) return trabalho_.data() + off;
  off = static_cast<int>(usado_);
  tocadas_.push_back(d);
  // A waiting item keeps the origins already processed after its own.
  return reservar(proximo_[d] >= 0 ? 2 * w_k_ : w_k_);
}

inline std::uint64_t* Carta::completados(int c) {
  int& off = completo_aberto_[c];
  if (off >= 0) return trabalho_.data() + off;
  off = static_cast<int>(usado_);
  completos_tocados_.push_back(c);
  return reservar(w_k_);
}

// Sparse sets are the common case: most items have one origin.
static size_t contar(std::uint64_t x) {
  if (x == 0) return 0;
  return (x & (x - 1)) == 0 ? 1 : static_cast<size_t>(std::popcount(x));
}

inline void Carta::concluir(int d, int q, std::uint64_t novos) {
  if (registro_) [[unlikely]] anotar_bits(d, q, novos);
  itens_ += contar(novos);
  const int a = cabeca_[d];
  if (a < 0) return;
  std::uint64_t& ja = completados(completavel_[a])[q];
  const std::uint64_t completas = novos & ~ja;
  ja |= completas;
  completos_contados_ += contar(completas);
  // Completions over k..k advance nothing more: their symbol is nullable.
  for (std::uint64_t x = completas; x != 0; x &= x - 1) {
    const int o = q * 64 + std::countr_zero(x);
    if (o < k_) completacoes_.push_back({a, o});
  }
}

inline void Carta::enfileirar(int d) {
  if (na_fila_[d]) return;
  na_fila_[d] = 1;
  fila_.push_back(d);
}

inline void Carta::marcar(int d, int origem) {
  const int q = origem >> 6;
  const std::uint64_t bit = std::uint64_t(1) << (origem & 63);
  if (sem_conjunto_[d]) return concluir(d, q, bit);
  std::uint64_t& palavra = conjunto(d)[q];
  if (palavra & bit) return;
  palavra |= bit;
  if (proximo_[d] >= 0) {
    ++itens_;
    if (registro_) [[unlikely]] anotar(d, origem);
    return enfileirar(d);
  }
  concluir(d, q, bit);
}

inline void Carta::unir(int d, const std::uint64_t* origens, int quantas) {
  std::uint64_t* s = conjunto(d);
  if (proximo_[d] >= 0) {
    bool algum = false;
    for (int q = 0; q < quantas; ++q) {
      const std::uint64_t novos = origens[q] & ~s[q];
      if (!novos) continue;
      s[q] |= novos;
      itens_ += contar(novos);
      if (registro_) [[unlikely]] anotar_bits(d, q, novos);
      algum = true;
    }
    if (algum) enfileirar(d);
    return;
  }
  for (int q = 0; q < quantas; ++q) {
    const std::uint64_t novos = origens[q] & ~s[q];
    if (!novos) continue;
    s[q] |= novos;
    concluir(d, q, novos);
    s = trabalho_.data() + aberto_[d];
  }
}

const Carta::Fecho& Carta::fecho(int s) {
  if (fecho_de_[s] >= 0) return fechos_[fecho_de_[s]];
  Fecho f;
  f.bits = static_cast<int>(bits_fechos_.size());
  bits_fechos_.resize(bits_fechos_.size() + static_cast<size_t>(palavras_simbolos_), 0);
  std::uint64_t* visto = bits_fechos_.data() + f.bits;
  pilha_.push_back(s);
  while (!pilha_.empty()) {
    const int c = pilha_.back();
    pilha_.pop_back();
    const std::uint64_t bit = std::uint64_t(1) << (c & 63);
    if (visto[c >> 6] & bit) continue;
    visto[c >> 6] |= bit;
    f.itens += static_cast<size_t>(regras_inicio_[c + 1] - regras_inicio_[c]);
    for (int q = regras_inicio_[c]; q < regras_inicio_[c + 1]; ++q) {
      const Previsao& p = regras_[q];
      if (p.primeiro < 0 || p.anulavel) f.simples = false;
      if (p.primeiro >= 0) pilha_.push_back(p.primeiro);
    }
  }
  fecho_de_[s] = static_cast<int>(fechos_.size());
  fechos_.push_back(f);
  return fechos_.back();
}

void Carta::prever(int s) {
  const size_t linha = static_cast<size_t>(k_) * static_cast<size_t>(palavras_simbolos_);
  // When none of what s predicts is predicted yet and nothing in it is
  // empty or starts nullable, predicting s only sets those bits.
  const Fecho& f = fecho(s);
  if (f.simples && !registro_) {
    const std::uint64_t* fs = bits_fechos_.data() + f.bits;
    std::uint64_t* row = predito_.data() + linha;
    std::uint64_t comum = 0;
    for (int q = 0; q < palavras_simbolos_; ++q) comum |= row[q] & fs[q];
    if (!comum) {
      for (int q = 0; q < palavras_simbolos_; ++q) row[q] |= fs[q];
      itens_ += f.itens;
      return;
    }
  }
  pilha_.push_back(s);
  if (registro_) [[unlikely]] pais_.push_back(pai_previsao_);
  while (!pilha_.empty()) {
    const int c = pilha_.back();
    pilha_.pop_back();
    int pai = -1;
    if (registro_) [[unlikely]] {
      pai = pais_.back();
      pais_.pop_back();
    }
    std::uint64_t& palavra = predito_[linha + static_cast<size_t>(c >> 6)];
    const std::uint64_t bit = std::uint64_t(1) << (c & 63);
    if (palavra & bit) continue;
    palavra |= bit;
    itens_ += static_cast<size_t>(regras_inicio_[c + 1] - regras_inicio_[c]);
    for (int q = regras_inicio_[c]; q < regras_inicio_[c + 1]; ++q) {
      const Previsao& p = regras_[q];
      int previsto = -1;
      if (registro_) [[unlikely]] {
        ItemDaCarta item;
        item.regra = g_.regras_de[c][static_cast<size_t>(q - regras_inicio_[c])];
        item.inicio = item.fim = k_;
        item.pai = pai;
        previsto = registrar(item);
        if (previsto >= 0) {
          registro_->item_de_[chave_registro(k_, item.regra, 0, k_)] = previsto;
          if (p.primeiro < 0) registro_->conclusao_de_.emplace(chave_conclusao(k_, c, k_), previsto);
        }
        pos_pai_ = k_;
        concluido_ = -1;
      }
      if (p.primeiro < 0) {
        std::uint64_t& ja = completados(completavel_[c])[k_ >> 6];
        const std::uint64_t bit = std::uint64_t(1) << (k_ & 63);
        completos_contados_ += (ja & bit) == 0;
        ja |= bit;
        continue;
      }
      if (p.anulavel) marcar(p.chave, k_);
      if (!predito(k_, p.primeiro)) {
        pilha_.push_back(p.primeiro);
        if (registro_) [[unlikely]] pais_.push_back(previsto);
      }
    }
  }
}

void Carta::completar(int a, int o) {
  if (registro_) [[unlikely]] {
    pos_pai_ = o;
    concluido_ = achado(registro_->conclusao_de_, chave_conclusao(k_, a, o));
  }
  for (int u = usos0_inicio_[a]; u < usos0_inicio_[a + 1]; ++u) {
    const auto [alvo, cabeca] = usos0_[u];
    if (cabeca >= 0 ? predito(o, cabeca) : o == 0) marcar(alvo, o);
  }
  const int* espera = espera_.data() + static_cast<size_t>(o) * static_cast<size_t>(esperas_);
  for (int u = usos_inicio_[a]; u < usos_inicio_[a + 1]; ++u) {
    const auto [e, alvo] = usos_[u];
    if (espera[e] >= 0) unir(alvo, bits_.data() + espera[e], largura(o));
    else if (espera[e] != kNenhum) marcar(alvo, so(espera[e]));
  }
}

void Carta::processar() {
  size_t f = 0, c = 0;
  for (;;) {
    if (c < completacoes_.size()) {
      const auto [a, o] = completacoes_[c++];
      completar(a, o);
      continue;
    }
    if (f == fila_.size()) break;
    const int d = fila_[f++];
    na_fila_[d] = 0;
    {
      std::uint64_t* s = trabalho_.data() + aberto_[d];
      std::uint64_t* feitos = s + w_k_;
      for (int q = 0; q < w_k_; ++q) {
        delta_[q] = s[q] & ~feitos[q];
        feitos[q] = s[q];
      }
    }
    const int b = proximo_[d];
    if (!predito(k_, b)) {
      if (registro_) [[unlikely]] {
        pai_previsao_ = -1;
        for (int q = 0; q < w_k_ && pai_previsao_ < 0; ++q)
          if (delta_[q]) {
            const int r = regra_da_chave(d);
            pai_previsao_ = achado(registro_->item_de_,
                                   chave_registro(k_, r, d - base_[r] + 1, q * 64 + std::countr_zero(delta_[q])));
          }
      }
      prever(b);
    }
    if (avanca_[d]) {
      if (registro_) [[unlikely]] {
        pos_pai_ = k_;
        concluido_ = -1;
      }
      unir(d + 1, delta_.data(), w_k_);
    }
  }
  fila_.clear();
  completacoes_.clear();
}

void Carta::fechar() {
  const size_t k = static_cast<size_t>(k_);
  const size_t w = static_cast<size_t>(w_k_);
  size_t arquivados = completos_tocados_.size();
  for (int d : tocadas_) arquivados += espera_de_[d] >= 0;
  size_t livre = bits_.size();
  bits_.resize(livre + arquivados * w);
  auto arquivar = [&](const std::uint64_t* s, int& destino) {
    int uma = -1;
    bool varias = false;
    for (size_t q = 0; q < w; ++q)
      if (s[q]) {
        varias = varias || uma >= 0 || (s[q] & (s[q] - 1));
        uma = static_cast<int>(q) * 64 + std::countr_zero(s[q]);
      }
    if (!varias) {
      destino = so(uma);
      return;
    }
    destino = static_cast<int>(livre);
    for (size_t q = 0; q < w; ++q) bits_[livre + q] = s[q];
    livre += w;
  };
  for (int d : tocadas_) {
    const std::uint64_t* s = trabalho_.data() + aberto_[d];
    const int e = espera_de_[d];
    if (e >= 0) arquivar(s, espera_[k * static_cast<size_t>(esperas_) + static_cast<size_t>(e)]);
    aberto_[d] = -1;
  }
  for (int c : completos_tocados_) {
    const std::uint64_t* s = trabalho_.data() + completo_aberto_[c];
    arquivar(s, completos_[k * static_cast<size_t>(completaveis_) + static_cast<size_t>(c)]);
    completo_aberto_[c] = -1;
  }
  bits_.resize(livre);
  tocadas_.clear();
  completos_tocados_.clear();
  std::fill(trabalho_.begin(), trabalho_.begin() + static_cast<std::ptrdiff_t>(usado_), 0);
  usado_ = 0;
}

// ---------------------------------------------------------------- recording

int Carta::regra_da_chave(int d) const {
  return static_cast<int>(std::upper_bound(base_.begin(), base_.end(), d) - base_.begin()) - 1;
}

// Dotted rules numbered with room for ponto 0: rule r's after t terms is
// base_[r] + r + t.
std::uint64_t Carta::chave_registro(int k, int r, int t, int o) const {
  const std::uint64_t pontuadas = proximo_.size() + base_.size();
  const std::uint64_t u = static_cast<std::uint64_t>(base_[r] + r + t);
  return ((static_cast<std::uint64_t>(k) * pontuadas + u) * static_cast<std::uint64_t>(n_ + 1)) +
         static_cast<std::uint64_t>(o);
}

std::uint64_t Carta::chave_conclusao(int k, int s, int o) const {
  return ((static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(g_.simbolos()) + static_cast<std::uint64_t>(s)) *
          static_cast<std::uint64_t>(n_ + 1)) +
         static_cast<std::uint64_t>(o);
}

int Carta::achado(const std::unordered_map<std::uint64_t, int>& mapa, std::uint64_t chave) const {
  auto it = mapa.find(chave);
  return it == mapa.end() ? -1 : it->second;
}

int Carta::registrar(const ItemDaCarta& item) {
  RegistroCarta& r = *registro_;
  if (r.maximo_ > 0 && r.itens_.size() >= r.maximo_) {
    r.cortado_ = true;
    return -1;
  }
  r.itens_.push_back(item);
  return static_cast<int>(r.itens_.size()) - 1;
}

// Item (d, origem) was added at k_: it advances its rule's item before it,
// found at the context's position.
void Carta::anotar(int d, int origem) {
  const int r = regra_da_chave(d);
  if (r == virtual_ || registro_->cortado_) return;
  const int t = d - base_[r] + 1;
  ItemDaCarta item;
  item.tipo = ItemDaCarta::Tipo::conclusao;
  item.regra = r;
  item.ponto = t;
  item.inicio = origem;
  item.fim = k_;
  item.pai = achado(registro_->item_de_, chave_registro(pos_pai_, r, t - 1, origem));
  item.concluido = concluido_;
  const int id = registrar(item);
  if (id < 0) return;
  registro_->item_de_[chave_registro(k_, r, t, origem)] = id;
  if (t == static_cast<int>(g_.regras[r].corpo.size()))
    registro_->conclusao_de_.emplace(chave_conclusao(k_, g_.regras[r].cabeca, origem), id);
}

void Carta::anotar_bits(int d, int q, std::uint64_t novos) {
  for (std::uint64_t x = novos; x != 0; x &= x - 1) anotar(d, q * 64 + std::countr_zero(x));
}

}  // namespace velcora::analise_interna
