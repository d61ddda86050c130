// The page in headless Chromium, driven as a student would drive it: every
// golden case (open the grammar, press the reduction button, answer the
// questions from "respostas" in the page's dialogs, download both files and
// compare them byte for byte with the golden ones), one analysis with its
// tree and f-structure, one refused sentence with the explanation of where
// the rules stop and one refused file name, a typed accented word, and
// the mark over the terms a long rule lost.
// The site is served by the same static server as ./run --web.
// Usage: node navegador.mjs PASTA_DO_SITE PASTA_GOLDEN
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const [site, golden] = process.argv.slice(2).map((p) => resolve(p));
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const ESPERA = 20000;

const portaLivre = () => new Promise((ok) => {
  const s = createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => ok(p)); });
});

async function servidor(pasta) {
  const porta = await portaLivre();
  const processo = spawn("/usr/bin/python3", ["-m", "http.server", String(porta), "--bind", "127.0.0.1", "--directory", pasta],
                         { stdio: ["ignore", "ignore", "pipe"] });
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
    await page.waitForSelector("#saida-analise .analise svg", { timeout: ESPERA });
    const r = await page.evaluate(() => ({
      contagem: document.querySelector("#saida-analise p").textContent,
      palavras: Array.from(document.querySelectorAll("#saida-analise svg text.palavra"), (t) => t.textContent),
      atributos: Array.from(document.querySelectorAll("#saida-analise table.matriz td.atributo"), (t) => t.textContent),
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
    await page.waitForSelector("#saida-analise .falha", { timeout: ESPERA });
    const r = await page.evaluate(() => ({
      falha: document.querySelector("#saida-analise .falha").textContent,
      arvores: document.querySelectorAll("#saida-analise svg").length,
    }));
    if (r.arvores !== 0 || !/ela/.test(r.falha)) throw new Error("recusa: " + JSON.stringify(r));
    // Where the rules stop, explained as the command line and the window explain it.
    const explicacao = await page.$eval("#saida-analise .explicacao", (e) => e.textContent);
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

// A typed accented word is read through the reader's filter, as the grammar
// was: "estâ" is the grammar's "est", which the page shows as the grammar
// writes it ("está"), with the notice that says so.
async function casoAcento(browser, url) {
  const pasta = mkdtempSync(join(tmpdir(), "velcora-web-"));
  const arquivo = join(pasta, "acento.dcg");
  writeFileSync(arquivo, Buffer.concat([Buffer.from("s --> v.\r\nv --> [est"), Buffer.from([0xe1]), Buffer.from("].\r\n")]));
  const page = await abrirPagina(browser, url);
  try {
    const entrada = await page.$("#abrir");
    await entrada.uploadFile(arquivo);
    await page.waitForFunction(() => document.getElementById("arquivo").textContent === "acento.dcg", { timeout: ESPERA });
    await page.type("#frase", "estâ");
    await page.click("#analisar");
    await page.waitForSelector("#saida-analise .analise svg", { timeout: ESPERA });
    const r = await page.evaluate(() => Array.from(document.querySelectorAll("#saida-analise > p"), (p) => p.textContent));
    if (r[0] !== '"estâ" lida como "está", como na gramática' || r[1] !== "1 análise") throw new Error("acento: " + JSON.stringify(r));
    const arvore = await page.$eval("#saida-analise .analise svg", (svg) => svg.textContent);
    if (!arvore.includes("está")) throw new Error("acento, árvore: " + arvore);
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
    await page.click("#reduzir-GPSG");
    for (let vistas = 0; ; vistas++) {
      const situacao = await page.waitForFunction((vistas) => {
        const aberto = document.querySelector("dialog[open]");
        if (aberto && Number(document.body.dataset.perguntas || 0) > vistas) return aberto.id;
        return /concluída|falhou/.test(document.getElementById("estado").textContent) ? "fim" : false;
      }, { timeout: ESPERA }, vistas);
      const valor = await situacao.jsonValue();
      if (valor === "fim") break;
      await page.click(valor === "dialogo-mensagem" ? "#mensagem-botoes button[value=nao]" : "#dialogo-entrada button[value=cancelar]");
    }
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
async function caso(nome, f) {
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
} finally {
  await browser.close();
  processo.kill();
}
console.log(`${passaram} passed, ${falharam} failed`);
process.exit(falharam ? 1 : 0);
