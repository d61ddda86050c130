// Bundles the page into the site folder given (build-web/site): the page's
// modules and the editor component from node_modules into one pagina.js,
// the worker into trabalhador.js, the grammars of exemplos/ embedded as
// bytes, the core's glue minified, and the static files beside. Every file
// is also written compressed (.gz and .br) for tools/servir_web.py to send
// to a browser that accepts it.
// Usage: node construir.mjs PASTA_DO_SITE PASTA_DO_NUCLEO
import { build, transform } from "esbuild";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const web = dirname(fileURLToPath(import.meta.url));
const raiz = resolve(web, "..");
const [site, nucleo] = process.argv.slice(2).map((p) => resolve(p));
mkdirSync(site, { recursive: true });

// "velcora:exemplos": every grammar of exemplos/, name -> Uint8Array, so the
// page offers them with nothing to fetch.
const exemplos = {
  name: "exemplos",
  setup(b) {
    b.onResolve({ filter: /^velcora:exemplos$/ }, () => ({ path: "exemplos", namespace: "velcora" }));
    b.onLoad({ filter: /.*/, namespace: "velcora" }, () => {
      const pasta = join(raiz, "exemplos");
      const nomes = readdirSync(pasta).filter((n) => /\.(dcg|lfg|gps)$/i.test(n)).sort();
      const linhas = nomes.map((n) => `  ${JSON.stringify(n)}: Uint8Array.from(atob(${JSON.stringify(readFileSync(join(pasta, n)).toString("base64"))}), (c) => c.charCodeAt(0)),`);
      return { contents: `export default {\n${linhas.join("\n")}\n};\n`, loader: "js" };
    });
  },
};

await build({
  entryPoints: [join(web, "src", "pagina.js"), join(web, "src", "trabalhador.js")],
  bundle: true,
  format: "esm",
  minify: true,
  target: "es2020",
  outdir: site,
  external: ["./velcora_nucleo.js"],
  plugins: [exemplos],
  logLevel: "warning",
});
for (const f of ["index.html", "estilo.css"]) copyFileSync(join(web, f), join(site, f));
copyFileSync(join(raiz, "src", "app", "velcora.svg"), join(site, "velcora.svg"));  // the window's icon
copyFileSync(join(nucleo, "velcora_nucleo.wasm"), join(site, "velcora_nucleo.wasm"));
const cola = await transform(readFileSync(join(nucleo, "velcora_nucleo.js"), "utf8"), { minify: true, format: "esm", target: "es2020" });
writeFileSync(join(site, "velcora_nucleo.js"), cola.code);

for (const f of readdirSync(site).filter((n) => /\.(html|css|js|wasm|svg)$/.test(n))) {
  const bytes = readFileSync(join(site, f));
  writeFileSync(join(site, f + ".gz"), gzipSync(bytes, { level: 9 }));
  writeFileSync(join(site, f + ".br"), brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }));
}
