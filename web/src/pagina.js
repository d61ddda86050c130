// The page: one grammar in the editor, its formalism from its file name as
// the desktop window recognises it, the two reductions to the other
// formalisms with their questions in the page's own dialogs, the generated
// grammar and the trace side by side (downloadable byte for byte), and the
// analysis of either grammar. Everything runs here: nothing is sent anywhere.
// The core is compiled once and instantiated twice: here, for the reader
// and the reductions, whose passes take milliseconds and whose questions
// come between them, and in a worker (fundo.js) for the analysis, the
// generation and the verification, which may take seconds and are
// cancelled as the window cancels them.
import criarNucleo from "./velcora_nucleo.js";
import exemplos from "velcora:exemplos";
import { criarEditor } from "./editor.js";
import { arvoreSvg, matrizF, ligarRealce, desenhoParaExportar, textoSvg, pngDoSvg } from "./desenho.js";
import { criarFundo, CANCELADO } from "./fundo.js";

const $ = (id) => document.getElementById(id);
const decodificar = (bytes) => new TextDecoder("windows-1252").decode(bytes);
const codificarUtf8 = (texto) => new TextEncoder().encode(texto);

// A grammar file's text as the window's editor reads it: UTF-8 when the
// bytes are valid UTF-8 holding some non-ASCII character, Windows-1252
// otherwise (every byte has an image); saved back in the same encoding.
function lerArquivoDeTexto(bytes) {
  if (bytes.some((b) => b >= 0x80)) {
    try {
      return { texto: new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(bytes), codificacao: "utf8" };
    } catch { /* not UTF-8 */ }
  }
  return { texto: decodificar(bytes), codificacao: "windows1252" };
}

// The kinds of line end in the bytes, as the window's status line names them.
function finsDeLinha(bytes) {
  let cr = false, crlf = false, lf = false;
  for (let i = 0; i < bytes.length; i++) {
    if (bytes[i] === 13) {
      if (bytes[i + 1] === 10) { crlf = true; i++; } else cr = true;
    } else if (bytes[i] === 10) lf = true;
  }
  const tipos = cr + crlf + lf;
  return tipos === 0 ? "nenhum" : tipos > 1 ? "mistos" : cr ? "CR" : crlf ? "CR LF" : "LF";
}
const FORMALISMOS = ["DCG", "LFG", "GPSG"];
const EXTENSAO = { DCG: ".dcg", LFG: ".lfg", GPSG: ".gps" };

let nucleo = null;
let fundo = null;
const estado = {
  fonte: null,          // "DCG", "LFG", "GPSG", or null (nothing recognised)
  arquivo: "",          // the grammar's name
  bytes: null,          // the bytes as opened, while the text is not edited
  codificacao: "windows1252",  // how the text goes back to bytes: "windows1252" or "utf8"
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
// lines each followed by CR LF (an empty last line is the end of the one
// before it), in the encoding the file came in, as the window saves them.
function gramaticaAtual() {
  if (!estado.editada && estado.bytes) return estado.bytes;
  const linhas = editor.linhas();
  if (linhas.at(-1) === "") linhas.pop();
  const texto = linhas.map((l) => l + "\r\n").join("");
  return estado.codificacao === "utf8" ? codificarUtf8(texto) : nucleo.para_cp1252(texto);
}

function atualizarComandos() {
  const pronto = nucleo && !estado.ocupado;
  const livre = pronto && fundo && !fundo.ocupado();
  for (const f of FORMALISMOS) $("reduzir-" + f).disabled = !pronto || !estado.fonte || estado.fonte === f;
  $("analisar").disabled = $("gerar").disabled = !livre || (!estado.fonte && !estado.reducao);
  $("verificar").disabled = !livre || !estado.reducao;
  $("gramatica-analise-gerada").disabled = !estado.reducao;
  if (!estado.reducao) $("gramatica-analise-fonte").checked = true;
}

function mostrarEstado(texto) { $("estado").textContent = texto; }

// A grammar named `nome` with `bytes`: the formalism comes from the name as
// in the window's Open (the text after the first "."; dcg/DCG, lfg/LFG,
// gps/GPS). A name without extension leaves the label as it was.
function abrirGramatica(nome, bytes) {
  const lido = lerArquivoDeTexto(bytes);
  estado.arquivo = nome;
  estado.bytes = bytes;
  estado.codificacao = lido.codificacao;
  estado.editada = false;
  estado.reducao = null;
  const ponto = nome.indexOf(".");
  const fonte = nucleo.formalismo_do_arquivo(nome);
  estado.fonte = fonte || null;
  if (fonte) $("formalismo").textContent = fonte;
  else if (ponto >= 0 && ponto < nome.length - 1) $("formalismo").textContent = "Formato de arquivo não reconhecido";
  $("arquivo").textContent = nome;
  editor.carregar(lido.texto.replace(/\r\n?/g, "\n"));
  editor.habilitar(!!fonte);
  $("salvar").disabled = !fonte || bytes.length === 0;
  limparResultado();
  atualizarComandos();
  lerMarcas();
  mostrarEstado(`${nome}: ${lido.codificacao === "utf8" ? "UTF-8" : "Windows-1252"}, fins de linha: ${finsDeLinha(bytes)}`);
}

function novaGramatica(fonte) {
  estado.fonte = fonte;
  estado.arquivo = "novo";
  estado.bytes = null;
  estado.codificacao = "windows1252";
  estado.editada = true;
  estado.reducao = null;
  $("formalismo").textContent = fonte;
  $("arquivo").textContent = "novo" + EXTENSAO[fonte];
  mostrarEstado(`novo${EXTENSAO[fonte]}: Windows-1252, fins de linha: CR LF`);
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
  editor.marcar(r.marcas, estado.codificacao);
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
  esquecerTrabalho();
  limparAnalise();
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
      editor.marcar(r.marcas, estado.codificacao);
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
//
// As in the window's analysis: the work runs in the worker while the page
// stays live, Cancelar (or Esc) stops it and then nothing it found is shown;
// analyses come a page of 100 at a time, listed, the chosen one drawn with
// its f-structure; a refused LFG sentence shows the tree that got furthest.

const POR_PAGINA = 100;
const INTERROMPIDA = "Análise interrompida: nenhum resultado. Clique em Analisar para começar de novo.";

const analise = {
  pedido: null,    // {formalismo, bytes, nome, frase, semRestricoes} of the sentence shown
  pagina: null,    // {resultado, vista} of the page shown
  itens: [],       // what the list holds: {arvore, numeros, matriz, titulo}
};

// The grammar analysed: the editor's, or the generated one of the last reduction.
function gramaticaDaAnalise() {
  if ($("gramatica-analise-gerada").checked && estado.reducao)
    return { formalismo: estado.reducao.alvo, bytes: estado.reducao.gerado, nome: "formalismo_gerado", gerada: true };
  return { formalismo: estado.fonte, bytes: gramaticaAtual(), nome: estado.arquivo, gerada: false };
}

function lerJson(texto) {
  try { return JSON.parse(texto); } catch { return { erro: "resposta ilegível do núcleo" }; }
}

function paragrafo(texto, classe) {
  return Object.assign(document.createElement("p"), { textContent: texto, className: classe || "" });
}

// A count with a dot between thousands, as the window writes it: "1.767.263.190".
function milhares(n) { return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, "."); }

function limparAnalise() {
  analise.pedido = analise.pagina = null;
  analise.itens = [];
  $("resumo-analise").replaceChildren();
  $("lista-analises").replaceChildren();
  $("paginas").hidden = true;
  $("escolhida").replaceChildren();
  $("exportar").hidden = true;
  $("saida-analise").replaceChildren();
}

// While the worker runs: Cancelar and the bar shown, the commands that
// would start another job disabled.
function ocupar(sim) {
  $("cancelar").hidden = $("progresso").hidden = !sim;
  atualizarComandos();
  atualizarPaginas();
}

// Runs `operacao` in the worker; resolves with its JSON, or with null when
// it was cancelled (after `interrompida` showed it).
// A job dropped because the grammar changed says nothing when it ends.
let trabalho = 0;
async function emFundo(operacao, argumentos, interrompida, aoProgresso) {
  const meu = ++trabalho;
  ocupar(true);
  try {
    const resposta = lerJson(await fundo.pedir(operacao, argumentos, aoProgresso));
    return meu === trabalho ? resposta : null;
  } catch (e) {
    if (meu !== trabalho) return null;
    if (e === CANCELADO) { interrompida(); return null; }
    return { erro: String(e?.message || e) };
  } finally {
    ocupar(false);
  }
}

// Drops the job that runs, if any, without a word.
function esquecerTrabalho() {
  trabalho++;
  fundo?.cancelar();
}

function analisar() {
  const g = gramaticaDaAnalise();
  if (!g.formalismo) return;
  analise.pedido = { ...g, frase: $("frase").value, semRestricoes: $("sem-restricoes").checked };
  buscar(0, 0);
}

// Fetches the page of analyses that begins at `primeira` and chooses the
// one at `escolher` in it.
async function buscar(primeira, escolher) {
  const p = analise.pedido;
  if (!p || fundo.ocupado()) return;
  analise.pagina = null;
  analise.itens = [];
  mostrarPagina(escolher);
  $("resumo-analise").replaceChildren(paragrafo("Analisando..."));
  const r = await emFundo("analisar", [p.formalismo, p.bytes, p.frase, p.semRestricoes, primeira, p.gerada], () => {
    $("resumo-analise").replaceChildren(paragrafo(INTERROMPIDA, "falha"));
  });
  if (!r || analise.pedido !== p) return;
  if (r.erro) { $("resumo-analise").replaceChildren(paragrafo(String(r.erro), "falha")); return; }
  analise.pagina = r;
  mostrarPagina(escolher);
}

// The core's answer as it stands: how the sentence was read, then the
// outcome with the core's own lines (the count, why there is none and where
// the rules stop, or the limit that stopped the work).
function resumo(r) {
  const linhas = (Array.isArray(r.avisos) ? r.avisos : []).map((aviso) => paragrafo(String(aviso), "aviso"));
  if (r.desfecho === "nenhuma") {
    linhas.push(paragrafo(String(r.falha?.mensagem || "nenhuma análise"), "falha"));
    if (r.falha?.explicacao) linhas.push(paragrafo(String(r.falha.explicacao.texto), "falha explicacao"));
  } else if (r.desfecho === "interrompida") {
    linhas.push(paragrafo(String(r.contagem || "análise interrompida"), "falha"));
  } else {
    linhas.push(paragrafo(String(r.contagem) + (r.sem_restricoes ? " (sem restrições)" : ""), "contagem"));
  }
  if (r.aviso) linhas.push(paragrafo(String(r.aviso)));
  return linhas;
}

function mostrarPagina(escolher) {
  const pagina = analise.pagina;
  const lista = $("lista-analises");
  analise.itens = [];
  if (pagina) {
    const r = pagina.resultado, v = pagina.vista;
    const analises = Array.isArray(r.analises) ? r.analises : [];
    analises.forEach((a, k) => analise.itens.push({
      titulo: `${milhares(v.primeira + k + 1)}. ${a.texto || ""}`, arvore: a.arvore,
      numeros: v.analises?.[k]?.numeros, matriz: v.analises?.[k]?.matriz, inicio: a.inicio,
    }));
    if (!analises.length && r.recusa)
      analise.itens.push({ titulo: `Árvore recusada (a que mais avançou): ${r.recusa.texto || ""}`, arvore: r.recusa.arvore,
                           numeros: v.recusa?.numeros, matriz: v.recusa?.matriz, recusada: true });
    $("resumo-analise").replaceChildren(...resumo(r));
  } else {
    $("resumo-analise").replaceChildren();
  }
  lista.replaceChildren(...analise.itens.map((item, k) => Object.assign(document.createElement("option"), { value: k, textContent: item.titulo })));
  lista.hidden = !analise.itens.length;
  lista.size = Math.min(8, Math.max(2, analise.itens.length));
  if (analise.itens.length) lista.value = String(escolher >= 0 && escolher < analise.itens.length ? escolher : 0);
  atualizarPaginas();
  mostrarEscolhida();
}

// "análises 1–100 de 250", the buttons and the field of the pages.
function atualizarPaginas() {
  const pagina = analise.pagina;
  const n = analise.itens.filter((i) => !i.recusada).length;
  $("paginas").hidden = !pagina || !n;
  if (!pagina || !n) return;
  const r = pagina.resultado, primeira = pagina.vista.primeira, ultima = primeira + n;
  const infinitas = r.total === "infinitas";
  const exato = r.exato !== false && !infinitas;
  // An unfinished count is said once, by the line above.
  $("pagina-rotulo").textContent = `análises ${milhares(primeira + 1)}–${milhares(ultima)}` +
    (exato ? ` de ${milhares(r.total)}` : infinitas ? " de infinitas" : "");
  const ocupado = fundo.ocupado();
  $("anteriores").disabled = ocupado || primeira === 0;
  $("proximas").disabled = ocupado || !(infinitas || !exato || BigInt(ultima) < BigInt(r.total));
  const ir = $("ir-para");
  ir.disabled = ocupado || (exato && BigInt(r.total) <= 1n);
  if (exato) ir.max = String(r.total); else ir.removeAttribute("max");
}

// The chosen analysis drawn: the tree, its nodes numbered, beside its f-structure.
function mostrarEscolhida() {
  const item = analise.itens[Number($("lista-analises").value)];
  const area = $("escolhida");
  area.replaceChildren();
  $("exportar").hidden = !item;
  if (!item) return;
  if (!item.recusada) $("ir-para").value = String(analise.pagina.vista.primeira + Number($("lista-analises").value) + 1);
  if (item.inicio) area.append(paragrafo("Símbolo inicial: " + item.inicio));
  const figura = document.createElement("div");
  figura.className = "arvore";
  if (item.arvore && typeof item.arvore === "object") figura.append(arvoreSvg(item.arvore, item.numeros));
  area.append(figura);
  if (item.matriz) {
    const lado = document.createElement("div");
    lado.className = "estrutura-f";
    lado.append(paragrafo("Estrutura-f"), matrizF(item.matriz));
    area.append(lado);
  }
}

function paginaAnterior() {
  const p = analise.pagina?.vista.primeira || 0;
  if (p > 0) buscar(Math.max(0, p - POR_PAGINA), 0);
}

function proximaPagina() {
  if ($("proximas").disabled) return;
  buscar(analise.pagina.vista.primeira + analise.itens.length, 0);
}

// Analysis n (from 1): chosen in the list when on this page, else its page fetched.
function irParaAnalise() {
  const n = Math.trunc(Number($("ir-para").value));
  const pagina = analise.pagina;
  if (!pagina || !(n >= 1) || fundo.ocupado()) return;
  const primeira = pagina.vista.primeira, k = n - 1 - primeira;
  if (k >= 0 && k < analise.itens.length && !analise.itens[k].recusada) {
    $("lista-analises").value = String(k);
    mostrarEscolhida();
    return;
  }
  const inicio = Math.floor((n - 1) / POR_PAGINA) * POR_PAGINA;
  buscar(inicio, n - 1 - inicio);
}

// The name the window suggests: the grammar's base name and the sentence's words.
function nomeSugerido(extensao) {
  const base = (analise.pedido?.nome || "").replace(/\.[^.]*$/, "") || "arvore";
  const palavras = (analise.pedido?.frase || "").trim().split(/\s+/).filter(Boolean).join("_").replace(/[/\\:*?"<>|]/g, "").slice(0, 60);
  return base + (palavras ? "-" + palavras : "") + extensao;
}

// The chosen tree, with its f-structure when it has one, as the window
// exports them.
async function exportar(extensao) {
  const svg = $("escolhida").querySelector(".arvore svg");
  const item = analise.itens[Number($("lista-analises").value)];
  if (!svg || !item) return;
  const desenho = desenhoParaExportar(svg, item.matriz);
  if (extensao === ".svg") baixar(nomeSugerido(extensao), codificarUtf8(textoSvg(desenho)));
  else baixar(nomeSugerido(extensao), await pngDoSvg(desenho));
}

function limiteDePalavras() {
  const n = Math.trunc(Number($("n-gerar").value));
  return n >= 1 && n <= 100 ? n : null;
}

// A sentence of a list or of the report, analysed with `gramatica` ("fonte":
// the editor's, "resultado": the reduction's).
function analisarFrase(frase, gramatica) {
  if (fundo.ocupado()) return;
  $(gramatica === "resultado" && estado.reducao ? "gramatica-analise-gerada" : "gramatica-analise-fonte").checked = true;
  $("frase").value = frase;
  analisar();
  $("analise").scrollIntoView({ block: "start" });
}

function linkDeFrase(frase, gramatica) {
  const a = Object.assign(document.createElement("a"), { href: "#", textContent: frase, className: "frase" });
  a.addEventListener("click", (e) => { e.preventDefault(); analisarFrase(frase, gramatica); });
  return a;
}

// Sentences written as the window writes their count: "1 frase", "12 frases".
function frases(n) { return n === 1 ? "1 frase" : n === 0 ? "nenhuma frase" : `${milhares(n)} frases`; }

async function gerar() {
  const g = gramaticaDaAnalise();
  const n = limiteDePalavras();
  const saida = $("saida-analise");
  if (!g.formalismo) return;
  if (n == null) { saida.replaceChildren(paragrafo("Indique de 1 a 100 palavras.", "falha")); return; }
  const lado = $("gramatica-analise-gerada").checked && estado.reducao ? "resultado" : "fonte";
  const andamento = `Gerando as frases de 1 a ${n} palavras...`;
  saida.replaceChildren(paragrafo(andamento, "andamento"));
  const resposta = await emFundo("gerar", [g.formalismo, g.bytes, n, 2000, g.gerada],
    () => saida.replaceChildren(paragrafo("Geração interrompida: nenhuma frase listada.", "falha")),
    (quantas) => { saida.firstChild.textContent = `${andamento} ${frases(quantas)} até agora`; });
  if (!resposta) return;
  if (resposta.erro) { saida.replaceChildren(paragrafo(String(resposta.erro), "falha")); return; }
  const r = resposta.resultado;
  const lista = Array.isArray(r.frases) ? r.frases : [];
  const faixa = n === 1 ? "de 1 palavra" : `de 1 a ${n} palavras`;
  let titulo = r.interrompida ? `Parou nas primeiras ${milhares(lista.length)} frases; há mais.` : `${frases(lista.length)} ${faixa}`;
  if (resposta.incompletos) titulo += "; " + resposta.incompletos;
  const avisos = (Array.isArray(r.avisos) ? r.avisos : []).map((aviso) => paragrafo(String(aviso), "aviso"));
  const ul = document.createElement("ul");
  ul.className = "frases";
  ul.append(...lista.map((f) => { const li = document.createElement("li"); li.append(linkDeFrase(String(f), lado)); return li; }));
  saida.replaceChildren(...avisos, paragrafo(titulo), ul);
}

async function verificar() {
  const red = estado.reducao;
  const n = limiteDePalavras();
  const saida = $("saida-analise");
  if (!red) return;
  if (n == null) { saida.replaceChildren(paragrafo("Indique de 1 a 100 palavras.", "falha")); return; }
  saida.replaceChildren(paragrafo("Comparando as frases das duas gramáticas..."));
  const r = await emFundo("verificar", [red.fonte, red.gramatica, red.alvo, red.gerado, n],
    () => saida.replaceChildren(paragrafo("Verificação interrompida: nenhum resultado.", "falha")));
  if (!r) return;
  if (r.erro) { saida.replaceChildren(paragrafo(String(r.erro), "falha")); return; }
  // As the window shows the report: each sentence a link to its analysis,
  // with the analysis the report gives under it.
  const relatorio = document.createElement("div");
  relatorio.className = "relatorio";
  for (const l of Array.isArray(r.linhas) ? r.linhas : []) {
    if (l.tipo === "frase" && l.texto) {
      const p = paragrafo("", "frase-relatorio");
      p.append(linkDeFrase(l.texto, l.lado));
      if (l.arvore) p.append(document.createElement("br"), Object.assign(document.createElement("span"), { className: "colchetes", textContent: l.arvore }));
      relatorio.append(p);
    } else if (["titulo", "leitura", "secao"].includes(l.tipo)) {
      relatorio.append(Object.assign(document.createElement("p"), { className: "titulo-relatorio", textContent: l.texto }));
    } else if (l.texto) {
      relatorio.append(paragrafo(l.texto));
    }
  }
  saida.replaceChildren(relatorio);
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
$("cancelar").addEventListener("click", () => fundo?.cancelar());
document.addEventListener("keydown", (e) => { if (e.key === "Escape" && fundo?.ocupado()) fundo.cancelar(); });
$("lista-analises").addEventListener("change", mostrarEscolhida);
$("anteriores").addEventListener("click", paginaAnterior);
$("proximas").addEventListener("click", proximaPagina);
$("form-ir-para").addEventListener("submit", (e) => { e.preventDefault(); irParaAnalise(); });
$("exportar-svg").addEventListener("click", () => exportar(".svg"));
$("exportar-png").addEventListener("click", () => exportar(".png"));
ligarRealce($("escolhida"));

// The core: compiled while it downloads, from the request index.html
// started before this script came (window.velcoraNucleo), then
// instantiated here and in the worker that index.html started too
// (window.velcoraFundo).
async function carregarNucleo() {
  const endereco = new URL("velcora_nucleo.wasm", import.meta.url);
  // A server that sends the .wasm with another type refuses the streaming
  // compilation: then the bytes are compiled once they are all in.
  const compilado = (window.velcoraNucleo || WebAssembly.compileStreaming(fetch(endereco)))
    .catch(() => fetch(endereco).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b)));
  fundo = criarFundo(compilado, new URL("trabalhador.js", import.meta.url), window.velcoraFundo);
  const modulo = await compilado;
  const instanciar = (importacoes, receber) => {
    WebAssembly.instantiate(modulo, importacoes).then((instancia) => receber(instancia, modulo));
    return {};
  };
  // Marks for the measurements: when the core answered here and in the worker.
  [nucleo] = await Promise.all([
    criarNucleo({ instantiateWasm: instanciar }).then((m) => { performance.mark("velcora:nucleo"); return m; }),
    fundo.pronto().then(() => performance.mark("velcora:fundo")),
  ]);
}

carregarNucleo().then(() => {
  mostrarEstado("Pronto.");
  atualizarComandos();
  // For the measurements: when the core first answered, in the page and in
  // the worker.
  window.velcoraPronto = performance.now();
  document.body.dataset.pronto = "sim";
}, (erro) => {
  mostrarEstado("O núcleo não pôde ser carregado: " + erro);
});
