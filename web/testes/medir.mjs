// Measures the page in headless Chromium: when the first reduction becomes
// possible after loading, and how long each of the six reductions of the
// store-filling grammars takes in the page: the core's part (reading and
// the writer's passes) and the whole, with the showing of both texts;
// neither counts the time the dialogs wait for their answer (every question is
// answered No and every box cancelled, as velcora-cli answers without
// --respostas). Each reduction in the page is followed at once by the same
// reduction through velcora-cli (the whole process, in a scratch folder),
// so that both meet the same load. Prints one line of JSON.
// Usage: node medir.mjs PASTA_DO_SITE PASTA_DAS_GRAMATICAS VEZES VELCORA_CLI
import puppeteer from "puppeteer-core";
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { createServer } from "node:net";
import { join, resolve } from "node:path";

const [site, gramaticas] = process.argv.slice(2, 4).map((p) => resolve(p));
const vezes = Number(process.argv[4] || 5);
const cli = resolve(process.argv[5]);
const rascunho = mkdtempSync(join(tmpdir(), "velcora-medir-"));

// Wall milliseconds of velcora-cli reducing `gramatica` to `alvo`, without
// answers and without a terminal.
function nativo(gramatica, alvo) {
  const inicio = process.hrtime.bigint();
  const r = spawnSync(cli, [gramatica, alvo], { cwd: rascunho, stdio: "ignore" });
  const ms = Number(process.hrtime.bigint() - inicio) / 1e6;
  if (r.status !== 0) throw new Error(`velcora-cli ${gramatica} ${alvo}: saída ${r.status}`);
  return ms;
}
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const PARES = [["lfg", "DCG"], ["gps", "DCG"], ["dcg", "LFG"], ["gps", "LFG"], ["dcg", "GPSG"], ["lfg", "GPSG"]];

const porta = await new Promise((ok) => { const s = createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => ok(p)); }); });
const servidor = spawn("/usr/bin/python3", ["-m", "http.server", String(porta), "--bind", "127.0.0.1", "--directory", site], { stdio: "ignore" });
const url = `http://127.0.0.1:${porta}/`;
for (let i = 0; i < 100; i++) { try { if ((await fetch(url)).ok) break; } catch { /* not up yet */ } await new Promise((r) => setTimeout(r, 100)); }

const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: ["--no-sandbox", "--disable-gpu"] });
const resultado = { pronto_ms: [], reducoes: {} };
try {
  for (let i = 0; i < vezes; i++) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    await page.goto(url);
    await page.waitForSelector("body[data-pronto=sim]");
    resultado.pronto_ms.push(await page.evaluate(() => window.velcoraPronto));
    for (const [ext, alvo] of PARES) {
      await (await page.$("#abrir")).uploadFile(join(gramaticas, "cheia." + ext));
      await page.waitForFunction((n) => document.getElementById("arquivo").textContent === n, {}, "cheia." + ext);
      await page.evaluate(() => { window.velcoraUltimaReducao = undefined; });
      const chave = `${ext}-${alvo}`;
      const antes = await page.evaluate(() => Number(document.body.dataset.perguntas || 0));
      await page.click("#reduzir-" + alvo);
      for (let vistas = antes; ; vistas++) {
        const h = await page.waitForFunction((vistas) => (Number(document.body.dataset.perguntas || 0) > vistas && document.querySelector("dialog[open]")?.id)
          || (document.querySelector("#dialogo-erro[open]") ? "dialogo-erro" : false)
          || (window.velcoraUltimaReducao !== undefined ? "fim" : false), { timeout: 120000 }, vistas);
        const s = await h.jsonValue();
        if (s === "fim") break;
        if (s === "dialogo-erro") throw new Error(`${chave}: ` + await page.$eval("#erro-texto", (e) => e.textContent));
        await page.click(s === "dialogo-mensagem" ? "#mensagem-botoes button[value=nao]" : "#dialogo-entrada button[value=cancelar]");
      }
      const medida = await page.evaluate(() => window.velcoraUltimaReducao);
      medida.nativo = nativo(join(gramaticas, "cheia." + ext), alvo);
      (resultado.reducoes[chave] ||= []).push(medida);
    }
    await page.close();
  }
} finally {
  await browser.close();
  servidor.kill();
  rmSync(rascunho, { recursive: true, force: true });
}
const medianas = { pronto_ms: mediana(resultado.pronto_ms), reducoes: {} };
for (const [k, v] of Object.entries(resultado.reducoes))
  medianas.reducoes[k] = { nucleo: mediana(v.map((r) => r.nucleoMs)), total: mediana(v.map((r) => r.ms)), passos: v[0].passos,
                           nativo: mediana(v.map((r) => r.nativo)) };
console.log(JSON.stringify(medianas));
