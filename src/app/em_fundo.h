// Work that runs off a window's thread: one job at a time, a flag that the
// window sets to ask it to stop, and the answer handed back on the window's
// thread. The job owns what it uses, so the window may go away before it ends.
#pragma once

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QThread;

namespace velcora {

class TrabalhoEmFundo : public QObject {
  Q_OBJECT

 public:
  explicit TrabalhoEmFundo(QObject* pai = nullptr);
  ~TrabalhoEmFundo() override;

  // Runs `fazer` on a thread of its own, with the flag it must watch; then
  // `concluido` on this object's thread, with the exception `fazer` threw
  // (null when none). A job still running is asked to stop and forgotten:
  // its answer is never delivered.
  void iniciar(std::function<void(const std::atomic<bool>& cancelar)> fazer,
               std::function<void(std::exception_ptr falha)> concluido);
  // Asks the running job to stop; its answer still arrives.
  void cancelar();
  // Asks the running job to stop and drops its answer.
  void esquecer();
  bool ativo() const { return atual_ != nullptr; }

 private:
  struct Trabalho;
  std::shared_ptr<Trabalho> atual_;
};

}  // namespace velcora
