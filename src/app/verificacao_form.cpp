// The verification window. The report is shown as HTML so that each
// sentence is a link; the link holds the line's number, never the sentence,
// which may hold any character.
#include "app/verificacao_form.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/comando.h"

namespace velcora {

TVerificacaoForm::TVerificacaoForm(Plataforma& plataforma, QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      plataforma_(plataforma) {
  setWindowTitle(QStringLiteral("Verificar redução"));
  resize(780, 420);
  MainMenu1 = new QMenuBar(this);
  Fechar1 = MainMenu1->addAction(QStringLiteral("&Fechar"));
  Memo1 = new QTextBrowser(this);
  Memo1->setOpenLinks(false);
  Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(Memo1);
  connect(Memo1, &QTextBrowser::anchorClicked, this, &TVerificacaoForm::Memo1AnchorClick);
  connect(Fechar1, &QAction::triggered, this, &TVerificacaoForm::Fechar1Click);
}

void TVerificacaoForm::mostrar(const QString& titulo, std::vector<LinhaRelatorio> linhas, AbrirAnalise abrir_analise) {
  setWindowTitle(titulo);
  linhas_ = std::move(linhas);
  abrir_analise_ = std::move(abrir_analise);
  QString html = QStringLiteral("<pre>");
  for (size_t i = 0; i < linhas_.size(); ++i) {
    const LinhaRelatorio& l = linhas_[i];
    const qsizetype onde = l.frase.isEmpty() ? -1 : l.texto.indexOf(l.frase);
    if (onde < 0 || l.gramatica == LinhaRelatorio::Gramatica::nenhuma) {
      html += l.texto.toHtmlEscaped();
    } else {
      html += l.texto.left(onde).toHtmlEscaped() + QStringLiteral("<a href=\"linha:%1\">").arg(i) +
              l.frase.toHtmlEscaped() + QStringLiteral("</a>") + l.texto.mid(onde + l.frase.size()).toHtmlEscaped();
    }
    html += QLatin1Char('\n');
  }
  html += QStringLiteral("</pre>");
  Memo1->setHtml(html);
}

void TVerificacaoForm::Memo1AnchorClick(const QUrl& link) {
  bool ok = false;
  const qsizetype i = link.path().toLongLong(&ok);
  if (link.scheme() != QLatin1String("linha") || !ok || i < 0 || i >= static_cast<qsizetype>(linhas_.size())) return;
  const LinhaRelatorio& l = linhas_[i];
  if (l.gramatica == LinhaRelatorio::Gramatica::nenhuma || l.frase.isEmpty() || !abrir_analise_) return;
  executar_comando(plataforma_, this, [this, l] { abrir_analise_(l.gramatica, l.frase); });
}

void TVerificacaoForm::Fechar1Click() { close(); }

}  // namespace velcora
