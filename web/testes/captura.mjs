// The page's picture for docs/: the LFG example reduced to GPSG, with one
// sentence analysed (tree and f-structure, the subject's node and matrix
// lit up), in headless Chromium.
// Usage: node captura.mjs PASTA_DO_SITE ARQUIVO_PNG
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const [site, png] = process.argv.slice(2).map((p) => resolve(p));
const raiz = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");
const porta = 8000 + Math.floor(Math.random() * 900);
const servidor = spawn("/usr/bin/python3", [join(raiz, "tools", "servir_web.py"), String(porta), site], { stdio: "ignore" });
const url = `http://127.0.0.1:${porta}/`;
for (let i = 0; i < 100; i++) { try { if ((await fetch(url)).ok) break; } catch { /* not up yet */ } await new Promise((r) => setTimeout(r, 100)); }
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: ["--no-sandbox", "--disable-gpu"] });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1400 });
  await page.goto(url);
  await page.waitForSelector("body[data-pronto=sim]");
  await page.select("#exemplos", "exemplo.lfg");
  await page.click("#reduzir-GPSG");
  await page.waitForSelector("#dialogo-mensagem[open]");
  await page.click("#mensagem-botoes button[value=nao]");
  await page.waitForFunction(() => /concluída/.test(document.getElementById("estado").textContent));
  await page.type("#frase", "o menino caiu");
  await page.click("#analisar");
  await page.waitForSelector("#escolhida svg");
  // The pointer over the subject's node: it and its f-structure light up.
  await page.hover("#escolhida svg text[data-indice='2']");
  await page.screenshot({ path: png, fullPage: true });
} finally {
  await browser.close();
  servidor.kill();
}
