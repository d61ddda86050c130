// The page's picture for docs/: the LFG example reduced to DCG, with one
// sentence analysed (tree and f-structure), in headless Chromium.
// Usage: node captura.mjs PASTA_DO_SITE ARQUIVO_PNG
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { resolve } from "node:path";

const [site, png] = process.argv.slice(2).map((p) => resolve(p));
const porta = 8000 + Math.floor(Math.random() * 900);
const servidor = spawn("/usr/bin/python3", ["-m", "http.server", String(porta), "--bind", "127.0.0.1", "--directory", site], { stdio: "ignore" });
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
  await page.waitForSelector("#saida-analise svg");
  await page.screenshot({ path: png, fullPage: true });
} finally {
  await browser.close();
  servidor.kill();
}
