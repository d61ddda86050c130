// The window answers as the session and the command line do: the shared
// table of sentences typed into the analysis window, whose summary must say
// the same outcome, notices and explanation.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "app/analise_form.h"
#include "app/analise_gramatica.h"
#include "esperar.h"
#include "plataforma_roteirizada.h"
#include "testing/casos_de_analise.h"
#include "testing/testing.h"

namespace velcora::testing {
namespace {

TEST(SessaoNaJanela, MesmaRespostaQueASessao) {
  for (const CasoDeAnalise& c : casos_de_analise()) {
    SCOPED_TRACE(c.nome);
    PastaTemporaria pasta;
    const std::string arquivo = "g" + extensao_de(c.formalismo);
    gravar(pasta / arquivo, cr(c.gramatica));
    PlataformaRoteirizada plataforma;
    TAnaliseForm janela(plataforma, nullptr);
    janela.preparar(QString::fromStdString(arquivo), ler_para_analise(pasta / arquivo, c.formalismo).analisar);
    janela.show();
    janela.analisar_frase(QString::fromStdString(c.frase));
    ASSERT_TRUE(esperar(janela));

    // The notices first, one sentence each; then the line the session says,
    // a diagnosis after "nenhuma análise: ".
    QString esperado;
    for (const std::string& aviso : c.avisos) esperado += QString::fromStdString(aviso) + QStringLiteral(". ");
    if (c.desfecho == Desfecho::nenhuma && c.linha.rfind("nenhuma análise: ", 0) != 0)
      esperado += QStringLiteral("nenhuma análise: ");
    esperado += QString::fromStdString(c.linha);
    const QString resumo = janela.rotuloResumo->text();
    if (c.desfecho == Desfecho::interrompida) EXPECT_TRUE(resumo.startsWith(esperado)) << resumo.toStdString();
    else EXPECT_EQ(resumo, esperado) << resumo.toStdString();
    // An analysis lists its tree; a refused LFG sentence the tree that got
    // furthest; another refusal none.
    if (c.desfecho != Desfecho::interrompida) {
      EXPECT_EQ(janela.listaAnalises->count(), c.desfecho == Desfecho::analises || c.recusa_lfg ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace velcora::testing
