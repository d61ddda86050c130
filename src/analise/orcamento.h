// The budget of one piece of work (an analysis, a generation): steps, a
// deadline, a memory bound counted in table entries, and the host's
// cancellation flag. Every loop whose length grows with the input spends
// from it, so a window gets control back within a few milliseconds of
// setting the flag, and the work that stops says which limit stopped it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "analise/analise.h"

namespace velcora::analise_interna {

class Orcamento {
 public:
  explicit Orcamento(const OpcoesAnalise& o)
      : max_passos_(o.passos_maximos),
        max_itens_(o.itens_maximos),
        prazo_(std::chrono::steady_clock::now() + o.tempo_maximo),
        cancelar_(o.cancelar) {}

  // Spends n steps; false once a limit is reached (and from then on).
  bool gastar(std::uint64_t n = 1) {
    if (parada_ != Parada::nenhuma) return false;
    passos_ += n;
    if (passos_ > max_passos_) return parar(Parada::passos);
    if ((passos_ >> 10) != (ultimo_ >> 10)) {
      ultimo_ = passos_;
      if (cancelar_ && cancelar_->load(std::memory_order_relaxed)) return parar(Parada::cancelada);
      if (std::chrono::steady_clock::now() > prazo_) return parar(Parada::tempo);
    }
    return true;
  }
  // Records that n more entries are held; false once over the bound.
  bool guardar(std::uint64_t n = 1) {
    itens_ += n;
    if (itens_ > max_itens_) return parar(Parada::memoria);
    return parada_ == Parada::nenhuma;
  }
  Parada parada() const { return parada_; }
  bool parou() const { return parada_ != Parada::nenhuma; }
  std::uint64_t passos() const { return passos_; }

 private:
  bool parar(Parada p) {
    if (parada_ == Parada::nenhuma) parada_ = p;
    return false;
  }
  std::uint64_t max_passos_, max_itens_;
  std::chrono::steady_clock::time_point prazo_;
  const std::atomic<bool>* cancelar_;
  std::uint64_t passos_ = 0, ultimo_ = 0, itens_ = 0;
  Parada parada_ = Parada::nenhuma;
};

}  // namespace velcora::analise_interna
