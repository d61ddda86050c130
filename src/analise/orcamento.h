// The budget of one command (an analysis, a whole generation, a whole
// verification): steps, a deadline, a memory bound counted in table entries,
// and the host's cancellation flag. Every loop whose length grows with the
// input spends from it, so a window gets control back within a few
// milliseconds of setting the flag, and the work that stops says which limit
// stopped it. A command that decides many sentences hands the same budget to
// each: steps and time add up over all of them, while the entries a
// sentence held are given back when it is done (the bound is on what is held
// at once), so no sentence starts the limits afresh.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "analise/analise.h"

namespace velcora::analise_interna {

// The bytes an entry of the memory bound stands for.
inline constexpr std::uint64_t kBytesPorEntrada = 100;

class Orcamento {
 public:
  explicit Orcamento(const OpcoesAnalise& o)
      : max_passos_(o.passos_maximos),
        max_itens_(o.itens_maximos),
        prazo_(std::chrono::steady_clock::now() + o.tempo_maximo),
        cancelar_(o.cancelar),
        teto_itens_(o.itens_maximos) {}

  // Spends n steps; false once a limit is reached (and from then on). The
  // clock and the flag are read every 1024 steps: the common call is one
  // addition and one comparison.
  bool gastar(std::uint64_t n = 1) {
    passos_ += n;
    return passos_ < proxima_verificacao_ || verificar();
  }
  // Records that n more entries are held; false once over the bound (or
  // once any limit was reached).
  bool guardar(std::uint64_t n = 1) {
    itens_ += n;
    return itens_ <= teto_itens_ || parar(itens_ > max_itens_ ? Parada::memoria : parada_);
  }
  // Reads the clock and the flag every 1024 calls without spending a step:
  // for loops that produce output rather than search (a generation writing
  // sentences); false once any limit was reached.
  bool vigiar() {
    if (parada_ != Parada::nenhuma) return false;
    if ((++vigias_ & 1023) != 0) return true;
    if (cancelar_ && cancelar_->load(std::memory_order_relaxed)) return parar(Parada::cancelada);
    if (std::chrono::steady_clock::now() > prazo_) return parar(Parada::tempo);
    return true;
  }
  // The entries held now, to give back later with devolver.
  std::uint64_t itens() const { return itens_; }
  // The work that held entries since `marca` is done: they are no longer held.
  void devolver(std::uint64_t marca) {
    if (marca < itens_) itens_ = marca;
  }
  // Reads the flag and the clock now, whatever the steps: for work whose
  // steps are not counted (the chart, a position at a time). False once a
  // limit is reached.
  bool conferir() { return verificar(); }
  Parada parada() const { return parada_; }
  bool parou() const { return parada_ != Parada::nenhuma; }
  std::uint64_t passos() const { return passos_; }

 private:
  // The slow half of gastar: the step limit, the flag and the clock, and
  // where the next check falls.
  bool verificar() {
    if (parada_ != Parada::nenhuma) return false;
    if (passos_ > max_passos_) return parar(Parada::passos);
    if (cancelar_ && cancelar_->load(std::memory_order_relaxed)) return parar(Parada::cancelada);
    if (std::chrono::steady_clock::now() > prazo_) return parar(Parada::tempo);
    const std::uint64_t proxima = (passos_ | 1023) + 1;
    proxima_verificacao_ = max_passos_ < proxima ? max_passos_ + 1 : proxima;
    return true;
  }
  // Stops for p (the first reason is kept): every later call fails at once.
  bool parar(Parada p) {
    if (parada_ == Parada::nenhuma) parada_ = p;
    proxima_verificacao_ = 0;
    teto_itens_ = 0;
    return false;
  }
  std::uint64_t max_passos_, max_itens_;
  std::chrono::steady_clock::time_point prazo_;
  const std::atomic<bool>* cancelar_;
  std::uint64_t passos_ = 0, itens_ = 0, vigias_ = 0;
  // gastar's fast path holds while passos_ is below this; guardar's while
  // itens_ is at most teto_itens_ (both 0 once stopped).
  std::uint64_t proxima_verificacao_ = 0, teto_itens_;
  Parada parada_ = Parada::nenhuma;
};

}  // namespace velcora::analise_interna
