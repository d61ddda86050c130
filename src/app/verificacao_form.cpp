// The verification window. The report is shown as HTML so that each
// sentence is a link and long lines wrap; the link holds the line's number,
// never the sentence, which may hold any character.
#include "app/verificacao_form.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/comando.h"

namespace velcora {

TVerificacaoForm::TVerificacaoForm(Plataforma& plataforma, QWidget* pai)
    : JanelaComTrabalho(plataforma, pai, QStringLiteral("a verificação")) {
  setWindowTitle(QStringLiteral("Verificar redução"));
  resize(780, 460);
  menuBarra = new QMenuBar(this);
  acaoFechar = menuBarra->addAction(QStringLiteral("&Fechar"));
  rotuloAjuda = new QLabel(
      QStringLiteral("Compara as frases curtas da gramática fonte e da gramática gerada: primeiro cada uma com as "
                     "restrições do seu formalismo, depois só as regras. Clique numa frase para ver a sua análise."),
      this);
  rotuloAjuda->setWordWrap(true);
  rotuloAjuda->setForegroundRole(QPalette::PlaceholderText);
  relatorio = new QTextBrowser(this);
  // The browser must not follow "linha:N" itself, which would replace the report; anchorClicked is
  // still emitted and leads to abrirFrase.
  relatorio->setOpenLinks(false);
  // The bar and the cancel button are inherited from JanelaComTrabalho and only laid out here.
  auto* progresso = new QHBoxLayout;
  progresso->addWidget(barraProgresso, 1);
  progresso->addWidget(botaoCancelar);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBarra);
  layout->addWidget(rotuloAjuda);
  layout->addLayout(progresso);
  layout->addWidget(relatorio, 1);
  connect(relatorio, &QTextBrowser::anchorClicked, this, &TVerificacaoForm::abrirFrase);
  connect(acaoFechar, &QAction::triggered, this, &TVerificacaoForm::fechar);
}

void TVerificacaoForm::verificar(const QString& titulo, FuncaoVerificar verificar, AbrirAnalise abrir_analise) {
  setWindowTitle(titulo);
  abrir_analise_ = std::move(abrir_analise);
  // Emptied together with the report, so that no old index can reach a line while the new
  // comparison runs.
  linhas_.clear();
  relatorio->setHtml(QStringLiteral("<p>Comparando as frases das duas gramáticas...</p>"));
  // Shared by the two functions below: the work fills this vector and never touches linhas_, which
  // only the completion function replaces, before it redraws the report.
  auto resultado = std::make_shared<std::vector<LinhaRelatorio>>();
  iniciar_trabalho(
      [verificar = std::move(verificar), resultado](const std::atomic<bool>& cancelar) { *resultado = verificar(cancelar); },
      [this, resultado] {
        linhas_ = std::move(*resultado);
        exibir_linhas();
      },
      [this] { relatorio->clear(); });
}

void TVerificacaoForm::mostrar(const QString& titulo, std::vector<LinhaRelatorio> linhas, AbrirAnalise abrir_analise) {
  esquecer_trabalho();
  ocupar(false);
  setWindowTitle(titulo);
  linhas_ = std::move(linhas);
  abrir_analise_ = std::move(abrir_analise);
  exibir_linhas();
}

// Builds the whole report from linhas_. A line with both a grammar and a sentence becomes a link,
// a heading goes in bold, and the rest is a plain paragraph. The links hold indexes into linhas_,
// so a change to the vector needs a new call here. Texts are escaped, so "<" or "&" in a sentence
// shows as itself.
void TVerificacaoForm::exibir_linhas() {
  QString html;
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const LinhaRelatorio& l = linhas_[i];
    if (l.gramatica != LinhaRelatorio::Gramatica::nenhuma && !l.frase.isEmpty()) {
      // The number is filled in before the sentence is joined on, so a "%1" inside the sentence is
      // left as it is.
      html += QStringLiteral("<p style=\"margin-left:2em; margin-top:0; margin-bottom:0\"><a href=\"linha:%1\">").arg(i) +
              l.frase.toHtmlEscaped() + QStringLiteral("</a>");
      if (!l.arvore.isEmpty())
        html += QStringLiteral("<br/><span style=\"font-family:monospace; color:#555\">") + l.arvore.toHtmlEscaped() +
                QStringLiteral("</span>");
      html += QStringLiteral("</p>");
    } else if (l.titulo) {
      html += QStringLiteral("<p style=\"margin-top:1em\"><b>") + l.texto.toHtmlEscaped() + QStringLiteral("</b></p>");
    } else {
      html += QStringLiteral("<p style=\"margin-top:0.3em; margin-bottom:0\">") + l.texto.toHtmlEscaped() +
              QStringLiteral("</p>");
    }
  }
  relatorio->setHtml(html);
}

void TVerificacaoForm::abrirFrase(const QUrl& link) {
  bool ok = false;
  // For "linha:3" the scheme is "linha" and the path is "3"; a path that is not a number clears
  // ok.
  const qsizetype i = link.path().toLongLong(&ok);
  if (link.scheme() != QLatin1String("linha") || !ok || i < 0 || i >= static_cast<qsizetype>(linhas_.size())) return;
  const LinhaRelatorio& l = linhas_[static_cast<size_t>(i)];
  // The same condition under which exibir_linhas writes a link, plus the case of a caller that
  // gave no function to open the analysis.
  if (l.gramatica == LinhaRelatorio::Gramatica::nenhuma || l.frase.isEmpty() || !abrir_analise_) return;
  // The line is captured by copy: a reference into linhas_ would dangle if the vector were
  // replaced while the command runs.
  executar_comando(plataforma_, this, [this, l] { abrir_analise_(l.gramatica, l.frase); });
}

// Replaces the "Comparando" text, which would otherwise suggest that work is still going on.
void TVerificacaoForm::interrompida() {
  relatorio->setHtml(QStringLiteral("<p>Verificação interrompida: nenhum resultado.</p>"));
}

void TVerificacaoForm::fechar() { close(); }

}  // namespace velcora
