// The page in headless Chromium, driven as a student would drive it: every
// golden case (open the grammar, press the reduction button, answer the
// questions from "respostas" in the page's dialogs, download both files and
// compare them byte for byte with the golden ones), one analysis with its
// tree and f-structure, one refused sentence with the explanation of where
// the rules stop and one refused file name, a typed accented word, and
// the mark over the terms a long rule lost; a UTF-8 grammar shown and saved
// as it came, a long analysis cancelled while the page answers, analyses
// paged past 100 with their node and matrix numbers, a refused LFG tree
// with the line at fault, the tree exported, and the verification's
// sentences opened by a click.
// The site is served by the same server as ./run --web (tools/servir_web.py,
// which sends the compressed copies). VELCORA_CASOS, a regular expression,
// runs only the cases it matches.
// Usage: node navegador.mjs PASTA_DO_SITE PASTA_GOLDEN
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const [site, golden] = process.argv.slice(2).map((p) => resolve(p));
const raiz = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const ESPERA = 20000;

const portaLivre = () => new Promise((ok) => {
  const s = createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => ok(p)); });
});

async function servidor(pasta) {
  const porta = await portaLivre();
  const processo = spawn("/usr/bin/python3", [join(raiz, "tools", "servir_web.py"), String(porta), pasta],
                         { stdio: ["ignore", "ignore", "ignore"] });
  const url = `http://127.0.0.1:${porta}/`;
  for (let i = 0; i < 100; i++) {
    try { if ((await fetch(url)).ok) return { url, processo }; } catch { /* not up yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  processo.kill();
  throw new Error("o servidor estático não respondeu");
}

// The answers as velcora-cli reads them: one a line, without LF nor a CR before it.
function lerRespostas(arquivo) {
  if (!existsSync(arquivo)) return [];
  const linhas = readFileSync(arquivo, "utf8").split("\n").map((l) => l.replace(/\r$/, ""));
  if (linhas.at(-1) === "") linhas.pop();
  return linhas;
}

async function esperarArquivo(caminho) {
  const limite = Date.now() + ESPERA;
  while (Date.now() < limite) {
    if (existsSync(caminho) && !existsSync(caminho + ".crdownload")) {
      const tamanho = statSync(caminho).size;
      await new Promise((r) => setTimeout(r, 50));
      if (statSync(caminho).size === tamanho) return readFileSync(caminho);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`o arquivo ${caminho} não foi baixado`);
}

function comparar(nome, obtido, esperado) {
  if (obtido.equals(esperado)) return;
  let i = 0;
  while (i < obtido.length && i < esperado.length && obtido[i] === esperado[i]) i++;
  throw new Error(`${nome} difere no byte ${i} (${obtido.length} bytes, esperados ${esperado.length})`);
}

async function abrirPagina(browser, url, pastaDownload) {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  if (pastaDownload) await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: pastaDownload });
  const erros = [];
  page.on("pageerror", (e) => erros.push(String(e)));
  await page.goto(url);
  await page.waitForSelector("body[data-pronto=sim]", { timeout: ESPERA });
  page.erros = erros;
  return page;
}

async function casoGolden(browser, url, caso) {
  const pasta = join(golden, caso);
  const [, alvoMinusculo] = caso.split("-");
  const alvo = alvoMinusculo.toUpperCase();
  const gramatica = readdirSync(pasta).find((n) => /\.(dcg|lfg|gps)$/i.test(n));
  const respostas = lerRespostas(join(pasta, "respostas"));
  const downloads = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url, downloads);
  try {
    const entrada = await page.$("#abrir");
    await entrada.uploadFile(join(pasta, gramatica));
    await page.waitForFunction((n) => document.getElementById("arquivo").textContent === n, { timeout: ESPERA }, gramatica);
    await page.click(`#reduzir-${alvo}`);
    for (let vistas = 0; ; vistas++) {
      const situacao = await page.waitForFunction((vistas) => {
        const aberto = document.querySelector("dialog[open]");
        if (aberto && Number(document.body.dataset.perguntas || 0) > vistas) return aberto.id;
        const e = document.getElementById("estado").textContent;
        return /concluída|falhou/.test(e) ? e : false;
      }, { timeout: ESPERA }, vistas);
      const valor = await situacao.jsonValue();
      if (valor === "dialogo-mensagem") {
        const linha = respostas.shift();
        await page.click(linha !== undefined && linha.toLowerCase() === "sim" ? "#mensagem-botoes button[value=sim]"
                                                                               : "#mensagem-botoes button[value=nao]");
      } else if (valor === "dialogo-entrada") {
        const linha = respostas.shift();
        if (linha === undefined || linha === "<cancelar>") {
          await page.click("#dialogo-entrada button[value=cancelar]");
        } else {
          await page.focus("#entrada-texto");
          await page.keyboard.down("Control"); await page.keyboard.press("KeyA"); await page.keyboard.up("Control");
          await page.keyboard.press("Backspace");
          if (linha) await page.keyboard.type(linha);
          await page.click("#dialogo-entrada button[value=ok]");
        }
      } else if (/falhou/.test(valor)) {
        throw new Error("a redução falhou: " + await page.$eval("#erro-texto", (e) => e.textContent));
      } else if (/concluída/.test(valor)) {
        break;
      } else {
        throw new Error("diálogo inesperado: " + valor);
      }
    }
    await page.click("#baixar-gerado");
    await page.click("#baixar-tutorial");
    comparar("formalismo_gerado", await esperarArquivo(join(downloads, "formalismo_gerado")), readFileSync(join(pasta, "formalismo_gerado")));
    comparar("tutorial", await esperarArquivo(join(downloads, "tutorial")), readFileSync(join(pasta, "tutorial")));
    if (page.erros.length) throw new Error("erro na página: " + page.erros.join("; "));
  } finally {
    await page.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}

// An example from the list, a sentence it accepts: one tree drawn with the
// sentence's words, and the f-structure with its predicate.
async function casoAnalise(browser, url) {
  const page = await abrirPagina(browser, url);
  try {
    await page.select("#exemplos", "exemplo.lfg");
    await page.type("#frase", "o menino caiu");
    await page.click("#analisar");
    await page.waitForSelector("#escolhida svg", { timeout: ESPERA });
    const r = await page.evaluate(() => ({
      contagem: document.querySelector("#resumo-analise p").textContent,
      palavras: Array.from(document.querySelectorAll("#escolhida svg text.palavra"), (t) => t.textContent),
      atributos: Array.from(document.querySelectorAll("#escolhida table.matriz td.atributo"), (t) => t.textContent),
    }));
    if (r.contagem !== "1 análise") throw new Error("contagem: " + r.contagem);
    if (r.palavras.join(" ") !== "o menino caiu") throw new Error("folhas da árvore: " + r.palavras.join(" "));
    if (!r.atributos.includes("Pred") || !r.atributos.includes("Suj")) throw new Error("estrutura-f: " + r.atributos.join(","));
  } finally {
    await page.close();
  }
}

// A sentence the grammar does not accept is refused with the word where no
// analysis goes on, and draws no tree; a file whose name gives no formalism
// offers no reduction.
async function casoRecusa(browser, url) {
  const page = await abrirPagina(browser, url);
  try {
    await page.select("#exemplos", "exemplo.dcg");
    await page.type("#frase", "o menino ela");
    await page.click("#analisar");
    await page.waitForSelector("#resumo-analise .falha", { timeout: ESPERA });
    const r = await page.evaluate(() => ({
      falha: document.querySelector("#resumo-analise .falha").textContent,
      arvores: document.querySelectorAll("#escolhida svg").length,
    }));
    if (r.arvores !== 0 || !/ela/.test(r.falha)) throw new Error("recusa: " + JSON.stringify(r));
    // Where the rules stop, explained as the command line and the window explain it.
    const explicacao = await page.$eval("#resumo-analise .explicacao", (e) => e.textContent);
    if (explicacao !== "as regras não aceitam 'ela' na posição 3; depois de 'menino' a gramática espera: verbo (caiu)")
      throw new Error("explicação: " + explicacao);
    const entrada = await page.$("#abrir");
    await entrada.uploadFile(join(golden, "lfg-dcg-exemplo", "formalismo_gerado"));
    await page.waitForFunction(() => document.getElementById("arquivo").textContent === "formalismo_gerado", { timeout: ESPERA });
    const botoes = await page.$$eval("#comandos button", (bs) => bs.map((b) => b.disabled));
    if (botoes.some((d) => !d)) throw new Error("um arquivo sem formalismo oferece redução");
  } finally {
    await page.close();
  }
}

// A DCG is read as Prolog reads it, its words whole: the typed "está" is
// the grammar's "está" (Windows-1252 file), with no notice, on the tree's leaf.
async function casoAcento(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const arquivo = join(pasta, "acento.dcg");
  writeFileSync(arquivo, Buffer.concat([Buffer.from("s --> v.\r\nv --> [est"), Buffer.from([0xe1]), Buffer.from("].\r\n")]));
  const page = await abrirPagina(browser, url);
  try {
    const entrada = await page.$("#abrir");
    await entrada.uploadFile(arquivo);
    await page.waitForFunction(() => document.getElementById("arquivo").textContent === "acento.dcg", { timeout: ESPERA });
    await page.type("#frase", "está");
    await page.click("#analisar");
    await page.waitForSelector("#escolhida svg", { timeout: ESPERA });
    const r = await page.evaluate(() => Array.from(document.querySelectorAll("#resumo-analise > p"), (p) => p.textContent));
    const folhas = await page.$$eval("#escolhida svg text.palavra", (ts) => ts.map((t) => t.textContent));
    if (r[0] !== "1 análise" || !folhas.includes("está")) throw new Error("acento: " + JSON.stringify(r) + JSON.stringify(folhas));
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// Reduces the grammar open to `alvo`, every question answered No and every
// box cancelled, as velcora-cli answers without --respostas.
async function reduzirSemRespostas(page, alvo) {
  await page.click("#reduzir-" + alvo);
  for (let vistas = 0; ; vistas++) {
    const situacao = await page.waitForFunction((vistas) => {
      const aberto = document.querySelector("dialog[open]");
      if (aberto && Number(document.body.dataset.perguntas || 0) > vistas) return aberto.id;
      return /concluída|falhou/.test(document.getElementById("estado").textContent) ? "fim" : false;
    }, { timeout: ESPERA }, vistas);
    const valor = await situacao.jsonValue();
    if (valor === "fim") return;
    await page.click(valor === "dialogo-mensagem" ? "#mensagem-botoes button[value=nao]" : "#dialogo-entrada button[value=cancelar]");
  }
}

// A grammar written to a scratch file `nome` with `bytes` (in a folder of
// its own under `pasta`, apart from the downloads) and opened in the page.
async function abrirGramatica(page, pasta, nome, bytes) {
  mkdirSync(join(pasta, "gramaticas"), { recursive: true });
  const arquivo = join(pasta, "gramaticas", nome);
  writeFileSync(arquivo, bytes);
  await (await page.$("#abrir")).uploadFile(arquivo);
  await page.waitForFunction((n) => document.getElementById("arquivo").textContent === n, { timeout: ESPERA }, nome);
}

// Analyses `frase` with the grammar chosen and waits for the answer:
// the lines above the analyses.
async function analisar(page, frase) {
  await page.$eval("#frase", (e, f) => { e.value = f; }, frase);
  await page.click("#analisar");
  await page.waitForFunction(() => document.getElementById("cancelar").hidden
    && !/^Analisando/.test(document.getElementById("resumo-analise").textContent), { timeout: ESPERA });
  return page.$$eval("#resumo-analise > p", (ps) => ps.map((p) => p.textContent));
}

const AMBIGUA = "S --> S<(i A)=!> S<(i B)=!>\r\nS --> X\r\na: X, (i P)=a\r\n";

const FOLHAS = "s --> d, n, v.\r\nd --> [as].\r\nn --> [folhas].\r\nv --> [caíram].\r\n";

// A grammar file in UTF-8 is shown as written and saved back in UTF-8, and
// an accented sentence is analysed with it; a Windows-1252 one stays so.
async function casoUtf8(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url, pasta);
  try {
    const casos = [
      { nome: "folhas.dcg", bytes: Buffer.from(FOLHAS, "utf8"), codificacao: "UTF-8" },
      { nome: "velhas.dcg", bytes: Buffer.from(FOLHAS, "latin1"), codificacao: "Windows-1252" },
    ];
    for (const c of casos) {
      await abrirGramatica(page, pasta, c.nome, c.bytes);
      const texto = await page.$eval("#editor .cm-content", (e) => e.textContent);
      if (texto !== FOLHAS.replace(/\r\n/g, "")) throw new Error(`${c.nome} no editor: ${JSON.stringify(texto)}`);
      const estado = await page.$eval("#estado", (e) => e.textContent);
      if (!estado.startsWith(`${c.nome}: ${c.codificacao}`)) throw new Error(`${c.nome}, linha de estado: ${estado}`);
      const linhas = await analisar(page, "as folhas caíram");
      if (linhas.at(-1) !== "1 análise") throw new Error(`${c.nome}, frase acentuada: ${JSON.stringify(linhas)}`);
      const folhas = await page.$$eval("#escolhida svg text.palavra", (ts) => ts.map((t) => t.textContent).join(" "));
      // The leaves as the grammar writes them, in either encoding.
      if (folhas !== "as folhas caíram") throw new Error(`${c.nome}, folhas: ${folhas}`);
      // An edit, then Salvar: the lines back in the encoding the file came in.
      await page.click("#editor .cm-content");
      await page.keyboard.down("Control"); await page.keyboard.press("End"); await page.keyboard.up("Control");
      await page.keyboard.type("% é");
      await page.click("#salvar");
      const salvo = await esperarArquivo(join(pasta, c.nome));
      const esperado = Buffer.concat([c.bytes, Buffer.from("% é\r\n", c.codificacao === "UTF-8" ? "utf8" : "latin1")]);
      comparar(`${c.nome} salvo`, salvo, esperado);
    }
    if (page.erros.length) throw new Error("erro na página: " + page.erros.join("; "));
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// A long analysis runs in the worker: the page answers a click at once,
// Cancelar stops it with nothing shown but that, and the next analysis
// runs as before.
async function casoCancelar(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url);
  try {
    await abrirGramatica(page, pasta, "ambigua.lfg", AMBIGUA);
    await page.$eval("#frase", (e) => { e.value = Array(14).fill("a").join(" "); });
    // How long the page takes to answer a click: from the driver sending it
    // to the page's handler running (the same machine's clock on both sides).
    await page.$eval("#sem-restricoes", (e) => e.addEventListener("click", () => { window.cliqueEm = Date.now(); }, { once: true }));
    await page.click("#analisar");
    await page.waitForFunction(() => !document.getElementById("cancelar").hidden, { timeout: ESPERA });
    // The analysis stops on the core's step limit after some 0.8 s (more
    // under load): the click and Cancelar come well before.
    const caixa = await (await page.$("#sem-restricoes")).boundingBox();
    const enviado = Date.now();
    await page.mouse.click(caixa.x + caixa.width / 2, caixa.y + caixa.height / 2);
    const ms = (await (await page.waitForFunction(() => window.cliqueEm, { timeout: ESPERA })).jsonValue()) - enviado;
    const marcado = await page.$eval("#sem-restricoes", (e) => e.checked);
    if (!marcado || ms > 200) throw new Error(`o clique levou ${ms} ms durante a análise`);
    if (await page.$eval("#cancelar", (e) => e.hidden)) throw new Error("a análise acabou antes do clique: nada a cancelar");
    await page.click("#cancelar");
    await page.waitForFunction(() => document.getElementById("cancelar").hidden, { timeout: 2000 });
    const r = await page.evaluate(() => ({
      resumo: document.getElementById("resumo-analise").textContent,
      arvores: document.querySelectorAll("#escolhida svg").length,
    }));
    if (r.resumo !== "Análise interrompida: nenhum resultado. Clique em Analisar para começar de novo." || r.arvores)
      throw new Error("cancelada: " + JSON.stringify(r));
    const linhas = await analisar(page, "a a a");
    if (linhas.join("|") !== "2 análises (sem restrições)") throw new Error("depois de cancelar: " + JSON.stringify(linhas));
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// 132 analyses: the first 100, the next page, a number typed; each node
// numbered with its f-structure's matrix, and pointing at one lights up both.
async function casoPaginas(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url);
  const vista = () => page.evaluate(() => ({
    rotulo: document.getElementById("pagina-rotulo").textContent,
    itens: document.getElementById("lista-analises").options.length,
    escolhida: document.getElementById("lista-analises").selectedOptions[0]?.textContent.split(" ")[0],
    anteriores: document.getElementById("anteriores").disabled,
    proximas: document.getElementById("proximas").disabled,
  }));
  const esperarPagina = (rotulo) => page.waitForFunction((r) => document.getElementById("pagina-rotulo").textContent === r
    && document.getElementById("cancelar").hidden, { timeout: ESPERA }, rotulo);
  try {
    await abrirGramatica(page, pasta, "ambigua.lfg", AMBIGUA);
    const linhas = await analisar(page, "a a a a a a a");
    if (linhas.join("|") !== "132 análises") throw new Error("contagem: " + JSON.stringify(linhas));
    const passos = [
      [async () => {}, { rotulo: "análises 1–100 de 132", itens: 100, escolhida: "1.", anteriores: true, proximas: false }],
      [() => page.click("#proximas"), { rotulo: "análises 101–132 de 132", itens: 32, escolhida: "101.", anteriores: false, proximas: true }],
      [async () => { await page.$eval("#ir-para", (e) => { e.value = "7"; }); await page.$eval("#form-ir-para", (f) => f.requestSubmit()); },
       { rotulo: "análises 1–100 de 132", itens: 100, escolhida: "7.", anteriores: true, proximas: false }],
      [async () => { await page.$eval("#ir-para", (e) => { e.value = "130"; }); await page.$eval("#form-ir-para", (f) => f.requestSubmit()); },
       { rotulo: "análises 101–132 de 132", itens: 32, escolhida: "130.", anteriores: false, proximas: true }],
    ];
    for (const [fazer, esperado] of passos) {
      await fazer();
      await esperarPagina(esperado.rotulo);
      await page.waitForFunction((e) => document.getElementById("lista-analises").selectedOptions[0]?.textContent.startsWith(e), { timeout: ESPERA }, esperado.escolhida);
      const obtido = await vista();
      if (JSON.stringify(obtido) !== JSON.stringify(esperado)) throw new Error(`página: ${JSON.stringify(obtido)}, esperada ${JSON.stringify(esperado)}`);
    }
    // Seven leaves X and thirteen S: every node has a numbered matrix.
    const numeros = await page.$$eval("#escolhida svg text[data-indice]", (ts) => ts.map((t) => t.dataset.indice));
    const matrizes = await page.$$eval("#escolhida table.matriz", (ts) => ts.map((t) => t.dataset.indice));
    if (numeros.length !== 20 || matrizes.length !== 13 || !numeros.every((n) => matrizes.includes(n)))
      throw new Error(`números: nós ${numeros}, matrizes ${matrizes}`);
    await page.hover(`#escolhida svg text[data-indice="${numeros[3]}"]`);
    const realcadas = await page.$$eval("#escolhida table.matriz.realcado", (ts) => ts.map((t) => t.dataset.indice));
    if (realcadas.join() !== numeros[3]) throw new Error(`realce do nó ${numeros[3]}: ${realcadas}`);
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// Every tree refused by the constraints: the tree that got furthest drawn,
// its matrix with the missing function marked, and both export as SVG and PNG.
async function casoRecusaLfg(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url, pasta);
  try {
    await abrirGramatica(page, pasta, "recusa.lfg", "S --> A<(i Suj)=!> B<i=!>\r\nx: A, (i Pred)='x'\r\ny: B, (i Pred)='y<(i Obj)>'\r\n");
    const linhas = await analisar(page, "x y");
    if (linhas.join("|") !== "nenhuma análise: incompleta: falta Obj") throw new Error("recusa: " + JSON.stringify(linhas));
    const r = await page.evaluate(() => ({
      item: document.getElementById("lista-analises").selectedOptions[0]?.textContent,
      folhas: Array.from(document.querySelectorAll("#escolhida svg text.palavra"), (t) => t.textContent).join(" "),
      marcada: Array.from(document.querySelectorAll("#escolhida tr.destacada"), (l) => l.textContent).join("|"),
      paginas: document.getElementById("paginas").hidden,
    }));
    if (r.item !== "Árvore recusada (a que mais avançou): (S (A x) (B y))" || r.folhas !== "x y" || r.marcada !== "Obj—" || !r.paginas)
      throw new Error("árvore recusada: " + JSON.stringify(r));
    await page.click("#exportar-svg");
    const svg = (await esperarArquivo(join(pasta, "recusa-x_y.svg"))).toString("utf8");
    // The tree and, beside it, the matrix with the line at fault in red, with their fonts.
    if (!svg.startsWith("<?xml") || !/<svg[^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/.test(svg) || !/>x<\/text>/.test(svg)
        || !/font-family/.test(svg) || !/<text[^>]*fill="#b3261e"[^>]*>Obj<\/text>/.test(svg))
      throw new Error("SVG exportado: " + svg.slice(0, 200));
    await page.click("#exportar-png");
    const png = await esperarArquivo(join(pasta, "recusa-x_y.png"));
    if (!png.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])) || png.length < 1000)
      throw new Error(`PNG exportado: ${png.length} bytes`);
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// The verification's sentences and the generated ones are links: a click
// analyses the sentence with the grammar that accepts it.
async function casoVerificar(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const page = await abrirPagina(browser, url);
  try {
    await abrirGramatica(page, pasta, "concordancia.dcg", "s --> np(N), vp(N).\r\nnp(sg) --> [ele].\r\nnp(pl) --> [eles].\r\nvp(sg) --> [corre].\r\nvp(pl) --> [correm].\r\n");
    await reduzirSemRespostas(page, "GPSG");
    await page.$eval("#n-gerar", (e) => { e.value = "2"; });
    await page.click("#verificar");
    await page.waitForSelector("#saida-analise .relatorio a.frase", { timeout: ESPERA });
    const frases = await page.$$eval("#saida-analise .relatorio a.frase", (as) => as.map((a) => a.textContent));
    if (frases.join("|") !== "ele correm|eles corre") throw new Error("frases do relatório: " + frases.join("|"));
    await page.click("#saida-analise .relatorio a.frase");
    await page.waitForFunction(() => document.getElementById("frase").value === "ele correm" && document.querySelector("#escolhida svg"), { timeout: ESPERA });
    const r = await page.evaluate(() => ({
      gerada: document.getElementById("gramatica-analise-gerada").checked,
      folhas: Array.from(document.querySelectorAll("#escolhida svg text.palavra"), (t) => t.textContent).join(" "),
    }));
    if (!r.gerada || r.folhas !== "ele correm") throw new Error("análise da frase clicada: " + JSON.stringify(r));
    // Generation: the count as the window words it, never "0 frase(s)".
    await page.$eval("#n-gerar", (e) => { e.value = "1"; });
    await page.click("#gerar");
    await page.waitForFunction(() => document.getElementById("cancelar").hidden && /palavra/.test(document.getElementById("saida-analise").textContent), { timeout: ESPERA });
    const titulo = await page.$eval("#saida-analise > p", (p) => p.textContent);
    if (titulo !== "nenhuma frase de 1 palavra") throw new Error("geração: " + titulo);
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

// A rule of 101 terms: after a reduction the editor marks only the two
// terms the reader left out, not the whole line.
async function casoMarcaParcial(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const arquivo = join(pasta, "longa.dcg");
  const termos = Array.from({ length: 101 }, (_, i) => `t${i + 1}`).join(", ");
  writeFileSync(arquivo, `s --> ${termos}.\r\nt1 --> [a].\r\n`);
  const page = await abrirPagina(browser, url);
  try {
    const entrada = await page.$("#abrir");
    await entrada.uploadFile(arquivo);
    await page.waitForFunction(() => document.getElementById("arquivo").textContent === "longa.dcg", { timeout: ESPERA });
    await reduzirSemRespostas(page, "GPSG");
    await page.waitForSelector(".cm-lintRange-warning", { timeout: ESPERA });
    const marcado = await page.$$eval(".cm-lintRange-warning", (es) => es.map((e) => e.textContent).join(""));
    if (marcado !== "t100, t101") throw new Error("marca: " + JSON.stringify(marcado));
  } finally {
    await page.close();
    rmSync(pasta, { recursive: true, force: true });
  }
}

const { url, processo } = await servidor(site);
const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args: ["--no-sandbox", "--disable-gpu"] });
let passaram = 0, falharam = 0;
const filtro = process.env.VELCORA_CASOS ? new RegExp(process.env.VELCORA_CASOS) : null;
async function caso(nome, f) {
  if (filtro && !filtro.test(nome)) return;
  try {
    await f();
    passaram++;
    console.log(`ok      ${nome}`);
  } catch (e) {
    falharam++;
    console.log(`FALHOU  ${nome}: ${e.message}`);
  }
}
try {
  for (const c of readdirSync(golden).sort()) await caso(c, () => casoGolden(browser, url, c));
  await caso("análise", () => casoAnalise(browser, url));
  await caso("recusa", () => casoRecusa(browser, url));
  await caso("acento", () => casoAcento(browser, url));
  await caso("marca parcial", () => casoMarcaParcial(browser, url));
  await caso("UTF-8", () => casoUtf8(browser, url));
  await caso("cancelar", () => casoCancelar(browser, url));
  await caso("páginas", () => casoPaginas(browser, url));
  await caso("recusa LFG", () => casoRecusaLfg(browser, url));
  await caso("verificar", () => casoVerificar(browser, url));
} finally {
  await browser.close();
  processo.kill();
}
console.log(`${passaram} passed, ${falharam} failed`);
process.exit(falharam ? 1 : 0);
