// The page: one grammar in the editor, its formalism from its file name as
// the desktop window recognises it, the two reductions to the other
// formalisms with their questions in the page's own dialogs, the generated
// grammar and the trace side by side (downloadable byte for byte), and the
// analysis of either grammar. Everything runs here: nothing is sent anywhere.
import criarNucleo from "./velcora_nucleo.js";
import exemplos from "velcora:exemplos";
import { criarEditor } from "./editor.js";
import { arvoreSvg, matrizF } from "./desenho.js";

const $ = (id) => document.getElementById(id);
const decodificar = (bytes) => new TextDecoder("windows-1252").decode(bytes);
const FORMALISMOS = ["DCG", "LFG", "GPSG"];
const EXTENSAO = { DCG: ".dcg", LFG: ".lfg", GPSG: ".gps" };

let nucleo = null;
const estado = {
  fonte: null,          // "DCG", "LFG", "GPSG", or null (nothing recognised)
  arquivo: "",          // the grammar's name
  bytes: null,          // the bytes as opened, while the text is not edited
  editada: false,
  reducao: null,        // {fonte, alvo, gramatica, gerado, tutorial} of the last completed reduction
  ocupado: false,
};

const editor = criarEditor($("editor"), () => {
  estado.editada = true;
  $("salvar").disabled = false;
  agendarLeitura();
});

// --------------------------------------------------------------- the grammar

// The grammar's bytes: as opened while untouched; once edited, the editor's
// lines in Windows-1252, each followed by CR LF as the window saves them.
function gramaticaAtual() {
  if (!estado.editada && estado.bytes) return estado.bytes;
  return nucleo.para_cp1252(editor.linhas().map((l) => l + "\r\n").join(""));
}

function atualizarComandos() {
  const pronto = nucleo && !estado.ocupado;
  for (const f of FORMALISMOS) $("reduzir-" + f).disabled = !pronto || !estado.fonte || estado.fonte === f;
  $("analisar").disabled = $("gerar").disabled = !pronto || (!estado.fonte && !estado.reducao);
  $("verificar").disabled = !pronto || !estado.reducao;
  $("gramatica-analise-gerada").disabled = !estado.reducao;
  if (!estado.reducao) $("gramatica-analise-fonte").checked = true;
}

function mostrarEstado(texto) { $("estado").textContent = texto; }

// A grammar named `nome` with `bytes`: the formalism comes from the name as
// in the window's Open (the text after the first "."; dcg/DCG, lfg/LFG,
// gps/GPS). A name without extension leaves the label as it was.
function abrirGramatica(nome, bytes) {
  estado.arquivo = nome;
  estado.bytes = bytes;
  estado.editada = false;
  estado.reducao = null;
  const ponto = nome.indexOf(".");
  const fonte = nucleo.formalismo_do_arquivo(nome);
  estado.fonte = fonte || null;
  if (fonte) $("formalismo").textContent = fonte;
  else if (ponto >= 0 && ponto < nome.length - 1) $("formalismo").textContent = "Formato de arquivo não reconhecido";
  $("arquivo").textContent = nome;
  editor.carregar(decodificar(bytes));
  editor.habilitar(!!fonte);
  $("salvar").disabled = !fonte || bytes.length === 0;
  limparResultado();
  atualizarComandos();
  lerMarcas();
}

function novaGramatica(fonte) {
  estado.fonte = fonte;
  estado.arquivo = "novo";
  estado.bytes = null;
  estado.editada = true;
  estado.reducao = null;
  $("formalismo").textContent = fonte;
  $("arquivo").textContent = "novo" + EXTENSAO[fonte];
  editor.carregar("");
  editor.habilitar(true);
  $("salvar").disabled = false;
  limparResultado();
  atualizarComandos();
  lerMarcas();
  editor.view.focus();
}

let leituraAgendada = 0;
function agendarLeitura() {
  clearTimeout(leituraAgendada);
  leituraAgendada = setTimeout(lerMarcas, 300);
}

// The reader's marks and limits for the text as it stands.
function lerMarcas() {
  if (!estado.fonte) { editor.marcar([]); mostrarAvisos([]); return; }
  const r = nucleo.ler(estado.fonte, gramaticaAtual());
  editor.marcar(r.marcas);
  mostrarAvisos(r.limites);
}

function mostrarAvisos(linhas) {
  const lista = $("avisos");
  lista.replaceChildren(...Array.from(linhas || [], (t) => Object.assign(document.createElement("li"), { textContent: String(t) })));
}

function baixar(nome, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  const a = Object.assign(document.createElement("a"), { href: url, download: nome });
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ----------------------------------------------------------------- dialogs

// Shows `dialogo` modally and resolves with the value of the button that
// closed it, or "" when it was dismissed (Esc).
function mostrarModal(dialogo) {
  return new Promise((resolver) => {
    dialogo.returnValue = "";
    dialogo.addEventListener("close", () => resolver(dialogo.returnValue), { once: true });
    dialogo.showModal();
  });
}

const LEGENDA = { informacao: "Informação", confirmacao: "Confirmação", aviso: "Aviso", erro: "Erro" };
const ICONE = { informacao: "i", confirmacao: "?", aviso: "!", erro: "×" };
const TEXTO_BOTAO = { sim: "Sim", nao: "Não", ok: "OK", cancelar: "Cancelar" };

// A question of the reduction, answered as the core expects it: the button
// pressed for a message box ("nenhum" when dismissed), {texto} or
// {cancelado} for an input box.
async function perguntar(p) {
  // Counts the questions shown, for whoever drives the page: one dialog may
  // close and the next open before the page is painted again.
  document.body.dataset.perguntas = Number(document.body.dataset.perguntas || 0) + 1;
  if (p.tipo === "InputBox") {
    $("entrada-legenda").textContent = p.titulo;
    $("entrada-prompt").textContent = p.prompt;
    const campo = $("entrada-texto");
    campo.value = p.padrao;
    const d = $("dialogo-entrada");
    const promessa = mostrarModal(d);
    campo.focus();
    campo.select();
    return (await promessa) === "ok" ? { texto: campo.value } : { cancelado: true };
  }
  $("mensagem-legenda").textContent = LEGENDA[p.icone] || "Informação";
  $("mensagem-icone").textContent = ICONE[p.icone] || "i";
  $("mensagem-texto").textContent = p.texto;
  const botoes = $("mensagem-botoes");
  botoes.replaceChildren(...Array.from(p.botoes || [], (b) => Object.assign(document.createElement("button"), { value: b, textContent: TEXTO_BOTAO[b] || b })));
  const promessa = mostrarModal($("dialogo-mensagem"));
  botoes.firstChild?.focus();
  return (await promessa) || "nenhum";
}

function mostrarErro(texto) {
  $("erro-texto").textContent = texto;
  return mostrarModal($("dialogo-erro"));
}

// --------------------------------------------------------------- reduction

function limparResultado() {
  for (const q of ["gerado", "tutorial"]) $(q).textContent = "";
  $("titulo-gerado").textContent = "Formalismo";
  $("titulo-tutorial").textContent = "Tutorial";
  $("baixar-gerado").disabled = $("baixar-tutorial").disabled = true;
  $("saida-analise").replaceChildren();
}

// The trace and the generated grammar as text: each CR ends a line.
const paraTela = (bytes) => decodificar(bytes).replace(/\r/g, "\n");

async function reduzir(alvo) {
  if (estado.ocupado || !estado.fonte) return;
  estado.ocupado = true;
  atualizarComandos();
  const fonte = estado.fonte;
  const gramatica = gramaticaAtual();
  const respostas = [];
  const inicio = performance.now();
  let pensando = 0;  // time spent waiting for the user
  let nucleoMs = 0;  // time spent in the core's passes
  let reducao = null;
  try {
    const t0 = performance.now();
    reducao = new nucleo.Reducao(fonte, alvo, gramatica);
    nucleoMs += performance.now() - t0;
    for (;;) {
      const t = performance.now();
      const r = reducao.passo(respostas);
      nucleoMs += performance.now() - t;
      editor.marcar(r.marcas);
      mostrarAvisos(r.limites);
      if (r.estado === "pergunta") {
        const antes = performance.now();
        respostas.push(await perguntar(r.pergunta));
        pensando += performance.now() - antes;
        continue;
      }
      if (r.estado === "erro") {
        mostrarEstado("A redução falhou.");
        await mostrarErro(r.erro);
        return;
      }
      estado.reducao = { fonte, alvo, gramatica, gerado: r.gerado, tutorial: r.tutorial };
      $("gerado").textContent = paraTela(r.gerado);
      $("tutorial").textContent = paraTela(r.tutorial);
      $("titulo-gerado").textContent = alvo;
      $("titulo-tutorial").textContent = fonte + "-" + alvo;
      $("baixar-gerado").disabled = $("baixar-tutorial").disabled = false;
      const ms = performance.now() - inicio - pensando;
      mostrarEstado(`Redução ${fonte}-${alvo} concluída (${ms.toFixed(1)} ms).`);
      // For the measurements: the whole reduction without the user's time,
      // and the core's passes alone.
      window.velcoraUltimaReducao = { ms, nucleoMs, passos: respostas.length + 1 };
      return;
    }
  } finally {
    reducao?.delete();
    estado.ocupado = false;
    atualizarComandos();
  }
}

// ---------------------------------------------------------------- analysis

// The grammar analysed: the editor's, or the generated one of the last reduction.
function gramaticaDaAnalise() {
  if ($("gramatica-analise-gerada").checked && estado.reducao)
    return { formalismo: estado.reducao.alvo, bytes: estado.reducao.gerado };
  return { formalismo: estado.fonte, bytes: gramaticaAtual() };
}

function lerJson(texto) {
  try { return JSON.parse(texto); } catch { return { erro: "resposta ilegível do núcleo" }; }
}

function paragrafo(texto, classe) {
  return Object.assign(document.createElement("p"), { textContent: texto, className: classe || "" });
}

// One tree drawn with its f-structure, under a title.
function blocoDeArvore(titulo, a) {
  const bloco = document.createElement("div");
  bloco.className = "analise";
  bloco.append(paragrafo(titulo));
  if (a.arvore && typeof a.arvore === "object") {
    const figura = document.createElement("div");
    figura.className = "arvore";
    figura.append(arvoreSvg(a.arvore));
    bloco.append(figura);
  } else if (a.texto) bloco.append(paragrafo(String(a.texto)));
  if (a.estrutura_f) {
    bloco.append(paragrafo("Estrutura-f"));
    bloco.append(matrizF(a.estrutura_f));
  }
  return bloco;
}

// The core's answer as it stands: how the sentence was read, then the
// outcome with the core's own lines (the count, why there is none and where
// the rules stop, or the limit that stopped the work), then the trees.
function mostrarAnalise(r) {
  const saida = $("saida-analise");
  saida.replaceChildren();
  if (r.erro) { saida.append(paragrafo(String(r.erro), "falha")); return; }
  for (const aviso of Array.isArray(r.avisos) ? r.avisos : []) saida.append(paragrafo(String(aviso), "aviso"));
  if (r.desfecho === "nenhuma") {
    saida.append(paragrafo(String(r.falha?.mensagem || "nenhuma análise"), "falha"));
    if (r.falha?.explicacao) saida.append(paragrafo(String(r.falha.explicacao.texto), "falha explicacao"));
  } else if (r.desfecho === "interrompida") {
    saida.append(paragrafo(String(r.interrupcao?.mensagem || "análise interrompida"), "falha"));
  } else {
    saida.append(paragrafo(String(r.contagem) + (r.sem_restricoes ? " (sem restrições)" : "")));
  }
  if (r.aviso) saida.append(paragrafo(String(r.aviso)));
  const analises = Array.isArray(r.analises) ? r.analises : [];
  analises.forEach((a, i) => saida.append(blocoDeArvore(`Análise ${i + 1}` + (a.inicio ? ` — ${a.inicio}` : ""), a)));
  if (r.recusa) saida.append(blocoDeArvore("Árvore recusada (a que mais avançou)", r.recusa));
}

function analisar() {
  const g = gramaticaDaAnalise();
  if (!g.formalismo) return;
  mostrarAnalise(lerJson(nucleo.analisar(g.formalismo, g.bytes, $("frase").value, $("sem-restricoes").checked)));
}

function limiteDePalavras() {
  const n = Math.trunc(Number($("n-gerar").value));
  return n >= 1 && n <= 100 ? n : null;
}

function gerar() {
  const g = gramaticaDaAnalise();
  const n = limiteDePalavras();
  const saida = $("saida-analise");
  if (!g.formalismo) return;
  if (n == null) { saida.replaceChildren(paragrafo("Indique de 1 a 100 palavras.", "falha")); return; }
  const limite = 1000;
  const r = lerJson(nucleo.gerar(g.formalismo, g.bytes, n, limite));
  if (r.erro) { saida.replaceChildren(paragrafo(String(r.erro), "falha")); return; }
  const frases = Array.isArray(r.frases) ? r.frases : [];
  const titulo = r.interrompida ? `As primeiras ${frases.length} frases de 1 a ${n} palavras (há mais):`
                                : `${frases.length} frase(s) de 1 a ${n} palavras:`;
  const avisos = (Array.isArray(r.avisos) ? r.avisos : []).map((aviso) => paragrafo(String(aviso)));
  saida.replaceChildren(...avisos, paragrafo(titulo), Object.assign(document.createElement("pre"), { textContent: frases.join("\n") }));
}

function verificar() {
  const red = estado.reducao;
  const n = limiteDePalavras();
  const saida = $("saida-analise");
  if (!red) return;
  if (n == null) { saida.replaceChildren(paragrafo("Indique de 1 a 100 palavras.", "falha")); return; }
  const r = nucleo.verificar(red.fonte, red.gramatica, red.alvo, red.gerado, n);
  if (r.erro) { saida.replaceChildren(paragrafo(String(r.erro), "falha")); return; }
  saida.replaceChildren(Object.assign(document.createElement("pre"), { textContent: String(r.texto) }));
}

// ------------------------------------------------------------------ wiring

$("novo").addEventListener("click", async () => {
  if ((await mostrarModal($("dialogo-novo"))) !== "ok") return;
  novaGramatica(new FormData($("dialogo-novo").querySelector("form")).get("formalismo"));
});
$("abrir-rotulo").addEventListener("keydown", (e) => { if (e.key === "Enter" || e.key === " ") { e.preventDefault(); $("abrir").click(); } });
$("abrir").addEventListener("change", async (e) => {
  const arquivo = e.target.files[0];
  if (!arquivo || !nucleo) return;
  abrirGramatica(arquivo.name, new Uint8Array(await arquivo.arrayBuffer()));
  e.target.value = "";
});
for (const [nome] of Object.entries(exemplos))
  $("exemplos").append(Object.assign(document.createElement("option"), { value: nome, textContent: nome }));
$("exemplos").addEventListener("change", (e) => {
  const nome = e.target.value;
  e.target.value = "";
  if (nome && nucleo) abrirGramatica(nome, exemplos[nome]);
});
$("salvar").addEventListener("click", () => {
  const nome = estado.arquivo === "novo" ? "novo" + EXTENSAO[estado.fonte] : estado.arquivo;
  baixar(nome, gramaticaAtual());
});
for (const f of FORMALISMOS) $("reduzir-" + f).addEventListener("click", () => reduzir(f));
$("baixar-gerado").addEventListener("click", () => estado.reducao && baixar("formalismo_gerado", estado.reducao.gerado));
$("baixar-tutorial").addEventListener("click", () => estado.reducao && baixar("tutorial", estado.reducao.tutorial));
$("form-analisar").addEventListener("submit", (e) => { e.preventDefault(); analisar(); });
$("form-gerar").addEventListener("submit", (e) => { e.preventDefault(); gerar(); });
$("verificar").addEventListener("click", verificar);

criarNucleo().then((m) => {
  nucleo = m;
  mostrarEstado("Pronto.");
  atualizarComandos();
  // For the measurements: when the first reduction became possible.
  window.velcoraPronto = performance.now();
  document.body.dataset.pronto = "sim";
}, (erro) => {
  mostrarEstado("O núcleo não pôde ser carregado: " + erro);
});
