// Work that runs off a window's thread: one job at a time, a flag that the
// window sets to ask it to stop, and the answer handed back on the window's
// thread. The job owns what it uses, so the window may go away before it ends.
// JanelaComTrabalho is the life of such a job in a window, for every window
// that runs one.
#pragma once

#include <QDialog>
#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QThread;

namespace velcora {

class Plataforma;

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

// A window that runs one job at a time off its thread. While the job runs
// the window is busy (ocupar(true)); Cancelar, Esc and closing the window
// stop it, dropping its answer at once (the window never waits for it), and
// the window then says that it stopped (interrompida()), showing at most
// what the job handed over as it went. A job that
// fails has its failure shown in the standard error box.
class JanelaComTrabalho : public QDialog {
  Q_OBJECT

 public:
  // True while a job runs.
  bool ocupada() const { return trabalho_.ativo(); }

  // Shown while a job runs: Cancelar and a bar that only says it goes on
  // (how long a job takes is not known beforehand). Placed by the window.
  QPushButton* botaoCancelar;
  QProgressBar* barraProgresso;

 public slots:
  // Stops the job that runs; it ends as stopped.
  void cancelar();

 protected:
  // `trabalho` names the job in Cancelar's tip: "a análise".
  JanelaComTrabalho(Plataforma& plataforma, QWidget* pai, const QString& trabalho);

  // Runs `fazer` off the window's thread, the window busy meanwhile; then,
  // on the window's thread, `concluido`, or `falhou` and the error box.
  void iniciar_trabalho(std::function<void(const std::atomic<bool>& cancelar)> fazer,
                        std::function<void()> concluido, std::function<void()> falhou);
  // Drops the job that runs, if any, without a word (the window is being
  // prepared for something else).
  void esquecer_trabalho() { trabalho_.esquecer(); }
  // Shows Cancelar and the bar while a job runs (sim) and the window's own
  // controls as habilitar_controles says.
  void ocupar(bool sim);
  // Enables the window's own controls for a running job (sim) or an idle window.
  virtual void habilitar_controles(bool /*sim*/) {}
  // Shows that the job stopped: nothing it found, or what it handed over
  // as it went, marked as incomplete.
  virtual void interrompida() = 0;

  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

  Plataforma& plataforma_;

 private:
  TrabalhoEmFundo trabalho_;
};

}  // namespace velcora
