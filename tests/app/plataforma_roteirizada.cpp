// Scripted answers for the windows' dialogs.
#include "plataforma_roteirizada.h"

#include <QDialog>

#include "store/cp1252.h"

namespace velcora::testing {

std::optional<QString> PlataformaRoteirizada::proximo(std::deque<QString>& respostas) {
  if (respostas.empty()) return std::nullopt;
  QString resposta = respostas.front();
  respostas.pop_front();
  // The pop comes first, so an empty answer still uses up its turn: "a", "", "b" gives a, Cancel,
  // b.
  if (resposta.isEmpty()) return std::nullopt;
  return resposta;
}

void PlataformaRoteirizada::ShowModal(QDialog* janela) {
  janelas.push_back(janela->windowTitle());
  janela->show();
  if (!nas_janelas.empty()) {
    // Taken off the queue before it runs, so that an action opening another modal window gets the
    // next action, not itself again.
    std::function<void(QDialog*)> acao = nas_janelas.front();
    nas_janelas.pop_front();
    acao(janela);
  }
  if (janela->isVisible()) janela->close();
}

Botao PlataformaRoteirizada::MessageDlg(const std::string& texto, TipoMensagem tipo,
                                        const std::vector<Botao>& oferecidos) {
  return mensagem(QString::fromStdString(utf8(texto)), tipo, oferecidos);
}

Botao PlataformaRoteirizada::mensagem(const QString& texto, TipoMensagem tipo, const std::vector<Botao>& oferecidos) {
  // Recorded before an answer is chosen: one index finds the same box in all three lists.
  mensagens.push_back(texto.toStdString());
  tipos.push_back(tipo);
  botoes_oferecidos.push_back(oferecidos);
  // The script wins over botoes, which keep their answers, and takes its text in cp1252.
  if (roteiro) return roteiro->MessageDlg(cp1252(texto.toStdString()), tipo, oferecidos);
  if (botoes.empty()) return botao_negativo(oferecidos);
  Botao b = botoes.front();
  botoes.pop_front();
  return b;
}

}  // namespace velcora::testing
