// Measures the page's first visit in headless Chromium, served by
// tools/servir_web.py: the bytes transferred (what the network carried,
// headers included, every request of the page and of its worker) and the
// time from the start of the navigation until the core answered
// (window.velcoraPronto), with an empty cache each time; on the loopback
// and on a 10 Mbit/s link with 40 ms of latency; where the page marks them,
// also when its core answered in the page (nucleo_ms) and in the worker
// (fundo_ms). Prints one line of JSON with the medians and the bytes of
// each file.
// Usage: node medir_carga.mjs PASTA_DO_SITE [VEZES]
import puppeteer from "puppeteer-core";
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const site = resolve(process.argv[2]);
const vezes = Number(process.argv[3] || 5);
const raiz = resolve(dirname(fileURLToPath(import.meta.url)), "..", "..");

const porta = await new Promise((ok) => { const s = createServer().listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => ok(p)); }); });
const servidor = spawn("/usr/bin/python3", [join(raiz, "tools", "servir_web.py"), String(porta), site], { stdio: "ignore" });
const url = `http://127.0.0.1:${porta}/`;
for (let i = 0; i < 100; i++) { try { if ((await fetch(url)).ok) break; } catch { /* not up yet */ } await new Promise((r) => setTimeout(r, 100)); }

const REDES = { local: null, "10 Mbit/s": { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 } };
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args: ["--no-sandbox", "--disable-gpu"] });
const resultado = {};
try {
  for (const [rede, condicoes] of Object.entries(REDES)) {
    const tempos = [], totais = [], marcas = {};
    let arquivos = {};
    for (let i = 0; i < vezes; i++) {
      const contexto = await browser.createBrowserContext();
      const page = await contexto.newPage();
      const cdp = await page.createCDPSession();
      await cdp.send("Network.enable");
      if (condicoes) await cdp.send("Network.emulateNetworkConditions", condicoes);
      const nomes = new Map(), bytes = {};
      // The page's requests, and the worker's, which its own session reports
      // (held at its start until it is watched).
      const ouvir = (sessao) => {
        sessao.on("Network.responseReceived", (e) => nomes.set(e.requestId, new URL(e.response.url).pathname.slice(1) || "index.html"));
        sessao.on("Network.loadingFinished", (e) => { const n = nomes.get(e.requestId); if (n) bytes[n] = (bytes[n] || 0) + e.encodedDataLength; });
      };
      ouvir(cdp);
      cdp.on("Target.attachedToTarget", async (e) => {
        const sessao = cdp.connection().session(e.sessionId);
        ouvir(sessao);
        await sessao.send("Network.enable").catch(() => {});
        if (condicoes) await sessao.send("Network.emulateNetworkConditions", condicoes).catch(() => {});
        await sessao.send("Runtime.runIfWaitingForDebugger").catch(() => {});
      });
      await cdp.send("Target.setAutoAttach", { autoAttach: true, waitForDebuggerOnStart: true, flatten: true });
      await page.goto(url);
      await page.waitForSelector("body[data-pronto=sim]", { timeout: 120000 });
      tempos.push(await page.evaluate(() => window.velcoraPronto));
      // When the core answered in the page (the reductions) and in the
      // worker (the analysis), where the page marks them.
      const marca = (nome) => page.evaluate((n) => performance.getEntriesByName(n)[0]?.startTime ?? null, nome);
      const nucleo = await marca("velcora:nucleo"), fundo = await marca("velcora:fundo");
      if (nucleo != null) { (marcas.nucleo ||= []).push(nucleo); (marcas.fundo ||= []).push(fundo); }
      await new Promise((r) => setTimeout(r, 200));  // the last loadingFinished events
      totais.push(Object.values(bytes).reduce((a, b) => a + b, 0));
      arquivos = bytes;
      await contexto.close();
    }
    resultado[rede] = { pronto_ms: Math.round(mediana(tempos)), bytes: mediana(totais), arquivos };
    for (const [k, v] of Object.entries(marcas)) resultado[rede][k + "_ms"] = Math.round(mediana(v));
  }
} finally {
  await browser.close();
  servidor.kill();
}
console.log(JSON.stringify(resultado));
