// Bundles the page into the site folder given (build-web/site): the page's
// modules and the editor component from node_modules into one pagina.js,
// the grammars of exemplos/ embedded as bytes, and the static files beside.
// Usage: node construir.mjs PASTA_DO_SITE PASTA_DO_NUCLEO
import { build } from "esbuild";
import { copyFileSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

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
  entryPoints: [join(web, "src", "pagina.js")],
  bundle: true,
  format: "esm",
  minify: true,
  target: "es2020",
  outfile: join(site, "pagina.js"),
  external: ["./velcora_nucleo.js"],
  plugins: [exemplos],
  logLevel: "warning",
});
for (const f of ["index.html", "estilo.css"]) copyFileSync(join(web, f), join(site, f));
copyFileSync(join(raiz, "src", "app", "velcora.svg"), join(site, "velcora.svg"));  // the window's icon
for (const f of ["velcora_nucleo.js", "velcora_nucleo.wasm"]) copyFileSync(join(nucleo, f), join(site, f));
