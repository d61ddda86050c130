// The width for a title. The window manager's title font and frame buttons
// are not known to the program; the bold application font and five squares
// of the title bar's height (icon, three buttons, margins) cover the common
// frames without widening small dialogs much.
#include "app/largura_titulo.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace velcora {

int largura_para_titulo(const QString& titulo) {
  QFont fonte = QApplication::font();
  fonte.setBold(true);
  const QFontMetrics medidas(fonte);
  return medidas.horizontalAdvance(titulo) + 5 * (medidas.height() + 6);
}

void caber_titulo(QDialog* dialogo) {
  const int largura = largura_para_titulo(dialogo->windowTitle());
  if (dialogo->minimumWidth() == dialogo->maximumWidth()) return;
  // A message box and an input box fix their own size from their layouts
  // each time they are shown (the input box builds its layout when first
  // measured): a row as wide as the title widens them. The dialog's own
  // margins are in the layout's width already.
  if (auto* entrada = qobject_cast<QInputDialog*>(dialogo)) entrada->minimumSizeHint();
  if (qobject_cast<QMessageBox*>(dialogo) || qobject_cast<QInputDialog*>(dialogo)) {
    QLayout* leiaute = dialogo->layout();
    const QMargins margens = leiaute ? leiaute->contentsMargins() : QMargins();
    auto* linha = new QSpacerItem(largura - margens.left() - margens.right(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grade = qobject_cast<QGridLayout*>(leiaute)) {
      grade->addItem(linha, grade->rowCount(), 0, 1, grade->columnCount());
      return;
    }
    if (auto* coluna = qobject_cast<QVBoxLayout*>(leiaute)) {
      coluna->addSpacerItem(linha);
      return;
    }
    delete linha;
  }
  dialogo->setMinimumWidth(std::max(dialogo->minimumWidth(), largura));
}

}  // namespace velcora
