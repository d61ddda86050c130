// The help window: the syntax of the three formalisms that the readers accept.
#include "app/ajuda_form.h"

#include <QVBoxLayout>

#include "app/memo.h"

namespace velcora {

namespace {

const char* const kTextoAjuda =
    "--- Velcora 2.0 ---\n"
    "Redução entre os formalismos gramaticais DCG, LFG e GPSG\n"
    "2026\n"
    "CONSIDERAÇÕES SOBRE O SISTEMA\n"
    "O sistema ainda está em fase de testes.\n"
    "Comentários e sugestões são bem-vindos.\n"
    "\n"
    "* Este sistema visa à exploração da possibilidade de redução entre os formalismos gramaticais DCG, LFG e\n"
    "  GPSG,  com enfoque especial nos procedimentos lingüístico-computacionais adotados para a realização\n"
    "  desse processo.\n"
    "\n"
    "* As reduções produzidas são sempre parciais, pois o sistema abrange somente as características genera-\n"
    "  lizáveis de cada formalismo gramatical, tornando-se, assim, independente de qualquer língua natural.\n"
    "\n"
    "* O sistema suporta somente construções gramaticais simples.\n"
    "\n"
    "* Estrutura da DCG admitida pelo sistema:\n"
    "\n"
    "#regras:\n"
    "termo --> termo1, termo2, <qualquer quantidade de termos gramaticais>.\n"
    "\n"
    "#léxico:\n"
    "termo1 --> [palavra].\n"
    "\n"
    "OBS: - os termos das regras e do léxico podem ter qualquer número de argumentos.\n"
    "\n"
    "Exemplo:\n"
    "\n"
    "sentença --> sintagma_nominal(Número,Gênero), sintagma_verbal(Número).\n"
    "sintagma_nominal(Número,Gênero) --> determinante(Número,Gênero), substantivo(Número,Gênero).\n"
    "sintagma_nominal(Número,Gênero) --> pronome(Número,Gênero).\n"
    "sintagma_verbal(Número) --> verbo(Número).\n"
    "determinante(singular,masculino) --> [o].\n"
    "substantivo(singular,masculino) --> [menino].\n"
    "pronome(singular,feminino) --> [ela].\n"
    "verbo(singular) --> [caiu].\n"
    "\n"
    "* Estrutura da LFG admitida pelo sistema:\n"
    "\n"
    "#regras:\n"
    "termo --> termo1 termo2 <qualquer quantidade de termos gramaticais>\n"
    "\n"
    "#léxico:\n"
    "palavra, categoria, esquemas <qualquer quantidade de esquemas>\n"
    "\n"
    "OBS:  - no léxico, os esquemas devem estar um em cada linha;\n"
    "          - nas regras, todos os esquemas de um termo devem estar dentro de um único delimitador <> separa-\n"
    "            dos por vírgulas\n"
    "          - as metavariáveis de dominância imediata seta simples para cima e seta simples para baixo foram\n"
    "            substituidas por, respectivamente, \" i \" e \" ! \"\n"
    "          - a disjunção entre regras é representada pelo delimitador {}. Neste caso, cada regra deve estar em\n"
    "            uma linha.\n"
    "\n"
    "Exemplo:\n"
    "\n"
    "sentença --> sintagma_nominal<(i Suj)=!> sintagma_verbal<i=!>\n"
    "sintagma_nominal --> { determinante substantivo\n"
    "                                     pronome }\n"
    "sintagma_verbal --> verbo\n"
    "\n"
    "o: determinante, (i Número)=singular\n"
    "                           (i Gênero)=masculino\n"
    "                           (i Espec)=o\n"
    "menino: substantivo, (i Número)=singular\n"
    "                                 (i Gênero)=masculino\n"
    "                                 (i Pred)='menino'\n"
    "ela: pronome, (i Número)=singular\n"
    "                      (i Gênero)=feminino\n"
    "                      (i Pred)='ela'\n"
    "caiu: verbo, (i Número)=singular\n"
    "                    (i Pred)='caiu<(i Suj)>'\n"
    "\n"
    "* Estrutura da GPSG admitida pelo sistema:\n"
    "\n"
    "#regras:\n"
    "termo --> termo1 termo2 <qualquer quantidade de termos gramaticais>\n"
    "\n"
    "#léxico:\n"
    "<palavra, categoria, <qualquer tipo de informação desejável> >\n"
    "\n"
    "OBS: - a Teoria X-Bar e a notação de heads (núcleos) devem ser omitidas para que a GPSG possa servir de\n"
    "           entrada para o parser.\n"
    "\n"
    "sentença --> sintagma_nominal, sintagma_verbal\n"
    "sintagma_nominal --> determinante, termo_intermediario\n"
    "sintagma_nominal --> pronome\n"
    "sintagma_verbal --> H[2]\n"
    "termo_intermediario --> H[1]\n"
    "\n"
    "< o, determinante, {}, o' >\n"
    "< menino, [[+N][-V][SUBCAT 1][BAR 0][-PLU]], {}, menino' >\n"
    "< ela, pronome, {}, ela' >\n"
    "< caiu, [[-N][+V][SUBCAT 2][BAR 0][-PLU]], {}, caiu' >\n";

}  // namespace

TAjudaForm::TAjudaForm(QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Ajuda"));
  resize(544, 375);
  Memo1 = new Memo(this);
  Memo1->setReadOnly(true);
  Memo1->setPlainText(QString::fromUtf8(kTextoAjuda));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
}

}  // namespace velcora
