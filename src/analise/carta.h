// The chart of one sentence: Earley's algorithm over the context-free
// skeleton of the grammar, nullable symbols advanced at prediction, with
// the items of one dotted rule at one position kept as a set of origins, so
// a completion advances a whole set at once. What it holds is the packed
// forest the later stages walk: a symbol spans i..j when its completion was
// recorded, and rule r's first t body terms span i..k when the item
// (r, t, i) is in the chart at k.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "analise/gramatica.h"

namespace velcora::analise_interna {

class Orcamento;

// One item the chart added, in the order it was added: a rule predicted
// (ponto 0), a word read as a category (leitura), or a rule advanced over
// a term (conclusao).
struct ItemDaCarta {
  enum class Tipo : std::uint8_t { previsao, leitura, conclusao };
  Tipo tipo = Tipo::previsao;
  int regra = -1;    // index into Gramatica::regras; -1 for a reading
  int entrada = -1;  // leitura: index into Gramatica::entradas
  int ponto = 0;     // the body's terms read
  int inicio = 0, fim = 0;
  // The item it came from (an index into the recorder's items, -1: the
  // sentence's start): previsao, the item waiting for the rule's head;
  // conclusao, the item advanced.
  int pai = -1;
  // conclusao: the item (or reading) that completed the term crossed; -1
  // when the term was crossed at prediction because it is nullable.
  int concluido = -1;
};

// What a chart records when it is asked to teach: its items one by one, up
// to `maximo` of them (then `cortado`). A chart without a recorder does the
// same work and records nothing.
class RegistroCarta {
 public:
  explicit RegistroCarta(std::size_t maximo) : maximo_(maximo) {}
  const std::vector<ItemDaCarta>& itens() const { return itens_; }
  bool cortado() const { return cortado_; }

 private:
  friend class Carta;
  std::size_t maximo_;
  bool cortado_ = false;
  std::vector<ItemDaCarta> itens_;
  // (position, dotted rule, origin) and (position, symbol, origin) to the
  // item that made them, for the items that come after to name it.
  std::unordered_map<std::uint64_t, int> item_de_, conclusao_de_;
};

// A position of a sentence that stands for any word (generation asks
// whether some sentence begins with a prefix: the prefix, then these).
inline constexpr int kCoringa = -2;

class Carta {
 public:
  // With `orcamento`, the chart's memory (its tables by position, sized up
  // front, and the sets filed as it goes, about 100 bytes an entry) and
  // its time are spent from it: a long sentence costs the chart far more
  // than a short one, and the host's flag must be read while it works.
  // With `registro`, every item added is recorded there (a slower path:
  // the closures of prediction are walked one rule at a time).
  Carta(const Gramatica& g, const std::vector<int>& palavras, Orcamento* orcamento = nullptr,
        RegistroCarta* registro = nullptr);

  // Runs the parser; returns the first position whose chart is empty after
  // a scan (the word where no analysis can go on), or -1. Returns -1 too
  // when the budget stopped it (parou() then says so; the chart is not
  // whole and decides nothing).
  int analisar();
  bool parou() const { return parou_; }

  bool aceita() const { return completo(g_.inicio, 0, n_); }
  // How many items and completions the chart holds: at least as many as the
  // nodes of the context-free forest.
  size_t tamanho() const { return itens_ + completos_contados_; }
  int n() const { return n_; }
  // Whether symbol s was completed over i..j.
  bool completo(int s, int i, int j) const;
  // Whether rule r was predicted at i: its item with no term read, (r, 0, i),
  // is in the chart at i.
  bool previsto(int r, int i) const { return g_.inicio >= 0 && predito(i, g_.regras[r].cabeca); }

 private:
  // Rule r's item after t >= 1 terms read (the virtual start rule's too);
  // items with no term read are implied by their head being predicted.
  int chave(int r, int t) const { return base_[r] + t - 1; }
  // 64-bit words of a set of origins at position k (origins 0..k).
  static int largura(int k) { return (k >> 6) + 1; }
  bool predito(int k, int s) const {
    return (predito_[static_cast<size_t>(k) * static_cast<size_t>(palavras_simbolos_) + static_cast<size_t>(s >> 6)] >>
            (s & 63)) & 1;
  }

  // The position being filled.
  void abrir(int k);
  std::uint64_t* reservar(int palavras);  // zeroed words of `trabalho_`
  std::uint64_t* conjunto(int d);  // item d's origins at k, opened empty
  std::uint64_t* completados(int c);  // completable symbol c's origins at k, opened empty
  // Adds origins to item d at k: a waiting item that gains any goes to the
  // worklist, a complete one makes them completions of its head.
  void unir(int d, const std::uint64_t* origens, int quantas);
  void marcar(int d, int origem);
  void enfileirar(int d);
  // Complete item d gained the origins `novos` in word q of its set.
  void concluir(int d, int q, std::uint64_t novos);
  void prever(int s);
  // The symbols s predicts, itself among them, found once.
  struct Fecho {
    int bits = 0;        // where they start in `bits_fechos_`
    size_t itens = 0;    // their rules
    bool simples = true;  // no rule among them empty or starting nullable
  };
  const Fecho& fecho(int s);
  // The items waiting at o for symbol a advance over a's completion o..k.
  void completar(int a, int o);
  void processar();
  // Files position k's waiting items and completions, and clears the
  // working sets for the next position.
  void fechar();

  // The recorder's side, reached only when there is one. The context says
  // where the items being added come from: their parent's position, and
  // the item that completed the term crossed (-1: a nullable term).
  int regra_da_chave(int d) const;
  std::uint64_t chave_registro(int k, int r, int t, int o) const;
  std::uint64_t chave_conclusao(int k, int s, int o) const;
  int registrar(const ItemDaCarta& item);
  int achado(const std::unordered_map<std::uint64_t, int>& mapa, std::uint64_t chave) const;
  void anotar(int d, int origem);
  void anotar_bits(int d, int q, std::uint64_t novos);
  RegistroCarta* registro_ = nullptr;
  int pos_pai_ = 0, concluido_ = -1;
  int pai_previsao_ = -1;
  std::vector<int> pais_;

  // Spends the memory filed since the last call and reads the clock and
  // the flag; false once the budget is spent.
  bool gastar_orcamento();

  const Gramatica& g_;
  Orcamento* orcamento_;
  bool parou_ = false;
  size_t bytes_contados_ = 0;  // of bits_, already spent from the budget
  std::vector<int> w_;
  int n_;
  int virtual_;  // the start rule's index, after the grammar's rules
  int k_ = -1;   // the position being filled
  int w_k_ = 1;  // its words per set

  // Of the grammar, in flat arrays.
  std::vector<int> base_;        // per rule: the key of its item after one term
  std::vector<int> proximo_;     // per key: the symbol after the dot, -1 when complete
  std::vector<int> cabeca_;      // per key: the rule's head, -1 for the virtual rule
  std::vector<int> espera_de_;   // per key: its index among the waiting keys, -1 when complete
  std::vector<char> avanca_;     // per key: whether the symbol after the dot is nullable
  // Per key: a rule's only term read, so each origin comes once (from that
  // term's completion, or from prediction when it is nullable) and the
  // item needs no set of its own.
  std::vector<char> sem_conjunto_;
  std::vector<int> completavel_;  // per symbol: its index among those that can complete, or -1
  // Per symbol, [inicio[s], inicio[s + 1]) in the list: the rules whose
  // first term it is (the key after it, and the head, -1 for the virtual
  // rule, predicted at 0 only), and the waiting keys with t >= 1 whose term
  // it is (the waiting index, and the key after it).
  std::vector<int> usos0_inicio_, usos_inicio_;
  std::vector<std::pair<int, int>> usos0_, usos_;
  // The rules of each symbol, [regras_inicio_[s], regras_inicio_[s + 1]).
  struct Previsao {
    int primeiro;   // the first term, -1 when the body is empty
    int chave;      // the item after it
    bool anulavel;  // whether it is nullable
  };
  std::vector<int> regras_inicio_;
  std::vector<Previsao> regras_;
  std::vector<int> lexicais_coringa_;  // every symbol with an entry, once
  std::vector<int> fecho_de_;         // per symbol: its index in `fechos_`, or -1
  std::vector<Fecho> fechos_;
  std::vector<std::uint64_t> bits_fechos_;
  int palavras_simbolos_ = 1;
  int esperas_ = 0, completaveis_ = 0;

  // Of the finished positions: sets of origins in one array, found by
  // position and waiting key or completable symbol: an offset in `bits_`,
  // kNenhum, or so(o) for the set {o}.
  static constexpr int kNenhum = -1;
  static constexpr int so(int o) { return -2 - o; }
  std::vector<std::uint64_t> bits_;
  std::vector<int> espera_;     // [k][waiting key]
  std::vector<int> completos_;  // [k][completable symbol]
  std::vector<std::uint64_t> predito_;  // [k][symbol], a bit each
  // Items and completions, counted as they are added.
  size_t itens_ = 0, completos_contados_ = 0;

  // Of the position being filled: per key (and per completable symbol) the
  // offset in `trabalho_` of its origins, followed, for a waiting item, by
  // those already processed; or -1.
  std::vector<std::uint64_t> trabalho_;
  size_t usado_ = 0;
  std::vector<int> aberto_, completo_aberto_;
  std::vector<int> tocadas_, completos_tocados_;
  std::vector<int> fila_;
  std::vector<std::pair<int, int>> completacoes_;  // (symbol, origin < k) to walk
  std::vector<char> na_fila_;
  std::vector<int> pilha_;
  std::vector<std::uint64_t> delta_;
};

}  // namespace velcora::analise_interna
