// Work off the window's thread. Each job gets a QThread of its own that
// deletes itself when it ends; its `finished` reaches this object through
// the event loop, on this object's thread.
#include "app/em_fundo.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include "app/comando.h"

namespace velcora {

// Runs one job at a time on a worker thread and returns its outcome to the window that asked.
// Worker and owner share a Trabalho: the worker reads the flag and leaves its exception there,
// while atual_ says which job still counts. Starting another job, stopping it from the window or
// destroying the owner sets the flag and drops atual_, so a late finish is ignored. Stopping is
// cooperative: a job that does not look at the flag runs to its end.
struct TrabalhoEmFundo::Trabalho {
  std::atomic<bool> cancelar{false};
  std::exception_ptr falha;
};

TrabalhoEmFundo::TrabalhoEmFundo(QObject* pai) : QObject(pai) {}

TrabalhoEmFundo::~TrabalhoEmFundo() { esquecer(); }

void TrabalhoEmFundo::iniciar(std::function<void(const std::atomic<bool>&)> fazer,
                              std::function<void(std::exception_ptr)> concluido) {
  esquecer();
  auto trabalho = std::make_shared<Trabalho>();
  atual_ = trabalho;
  QThread* linha = QThread::create([trabalho, fazer = std::move(fazer)] {
    try {
      fazer(trabalho->cancelar);
    } catch (...) {
      // An exception leaving the thread's function would end the program, so it is kept here for
      // the owner's thread.
      trabalho->falha = std::current_exception();
    }
  });
  connect(linha, &QThread::finished, linha, &QObject::deleteLater);
  connect(linha, &QThread::finished, this, [this, trabalho, concluido = std::move(concluido)] {
    // The captured pointer keeps this Trabalho alive, so a newer job cannot reuse its address and
    // be mistaken for it.
    if (atual_ != trabalho) return;  // forgotten
    // Cleared before the callback, which therefore finds ativo() false and may start another job.
    atual_.reset();
    concluido(trabalho->falha);
  });
  linha->start();
}

void TrabalhoEmFundo::cancelar() {
  if (atual_) atual_->cancelar = true;
}

void TrabalhoEmFundo::esquecer() {
  cancelar();
  atual_.reset();
}

JanelaComTrabalho::JanelaComTrabalho(Plataforma& plataforma, QWidget* pai, const QString& trabalho)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      plataforma_(plataforma) {
  botaoCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  botaoCancelar->setToolTip(QStringLiteral("Interrompe ") + trabalho + QStringLiteral(" (Esc)"));
  botaoCancelar->setVisible(false);
  // Enter keeps meaning "start": Esc or a click cancels.
  botaoCancelar->setAutoDefault(false);
  barraProgresso = new QProgressBar(this);
  // A range of 0 to 0 makes Qt show a busy bar without a percentage.
  barraProgresso->setRange(0, 0);
  barraProgresso->setVisible(false);
  connect(botaoCancelar, &QPushButton::clicked, this, &JanelaComTrabalho::cancelar);
}

void JanelaComTrabalho::ocupar(bool sim) {
  botaoCancelar->setVisible(sim);
  botaoCancelar->setEnabled(sim);
  barraProgresso->setVisible(sim);
  habilitar_controles(sim);
}

void JanelaComTrabalho::iniciar_trabalho(std::function<void(const std::atomic<bool>&)> fazer,
                                         std::function<void()> concluido, std::function<void()> falhou) {
  ocupar(true);
  trabalho_.iniciar(std::move(fazer), [this, concluido = std::move(concluido), falhou = std::move(falhou)](
                                          std::exception_ptr falha) {
    ocupar(false);
    if (!falha) {
      concluido();
      return;
    }
    falhou();
    // Rethrown inside the command, so executar_comando meets the failure as if the command had
    // thrown it.
    executar_comando(plataforma_, this, [falha] { std::rethrow_exception(falha); });
  });
}

void JanelaComTrabalho::cancelar() {
  // closeEvent also comes here when idle; without this test interrompida() would report a stop
  // that never happened.
  if (!ocupada()) return;
  trabalho_.esquecer();
  ocupar(false);
  interrompida();
}

void JanelaComTrabalho::keyPressEvent(QKeyEvent* evento) {
  // Esc stops a job; only an idle window closes on it.
  if (evento->key() == Qt::Key_Escape && ocupada()) {
    cancelar();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void JanelaComTrabalho::closeEvent(QCloseEvent* evento) {
  cancelar();
  QDialog::closeEvent(evento);
}

}  // namespace velcora
