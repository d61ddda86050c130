// Drawing an analysis: the tree as SVG and the f-structure as bracketed
// matrices. Both take the JSON of the core and tolerate fields that are
// missing or of another shape (an absent node draws nothing). A node and
// the matrix of its f-structure carry the same number (data-indice), and
// pointing at one lights both up. The drawings carry their own fonts, so
// an exported SVG or PNG looks as the page shows it.
//
// Tree layout: each subtree is as wide as the larger of its label and its
// children side by side; children are laid left to right and the parent is
// centred over them, so no two subtrees overlap.
const SVG = "http://www.w3.org/2000/svg";
const LARGURA_LETRA = 7.4, ALTURA_NIVEL = 54, FOLGA = 14;
const FONTE = "DejaVu Sans, Verdana, sans-serif";

function texto(v) { return typeof v === "string" ? v : v == null ? "" : String(v); }
function filhos(no) { return Array.isArray(no && no.filhos) ? no.filhos.filter((f) => f && typeof f === "object") : []; }

function rotulos(no) {
  const r = [texto(no.categoria)];
  if (no.argumentos) r.push(texto(no.argumentos));
  return r;
}

// The layout of `no`, its nodes numbered in preorder as `numeros` lists
// them (the number of each node's f-structure; 0 or none for no number).
function medir(no, numeros, contador) {
  const indice = Number(numeros?.[contador.n++]) || 0;
  const sufixo = indice ? String(indice).length + 1 : 0;
  const largura_rotulo = Math.max(texto(no.categoria).length + sufixo, texto(no.argumentos).length, texto(no.palavra).length, 1) * LARGURA_LETRA + FOLGA;
  const fs = filhos(no).map((f) => medir(f, numeros, contador));
  const soma = fs.reduce((s, f) => s + f.largura, 0);
  return { no, indice, filhos: fs, largura: Math.max(largura_rotulo, soma) };
}

function elemento(nome, atributos, conteudo) {
  const e = document.createElementNS(SVG, nome);
  for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
  if (conteudo != null) e.textContent = conteudo;
  return e;
}

const LETRA = { "font-family": FONTE, "font-size": 13 };

// Returns the x of the node's centre.
function posicionar(m, x, nivel, svg, profundidade) {
  const y = 20 + nivel * ALTURA_NIVEL;
  let centro;
  if (m.filhos.length) {
    const soma = m.filhos.reduce((s, f) => s + f.largura, 0);
    let cx = x + (m.largura - soma) / 2;
    const centros = m.filhos.map((f) => { const c = posicionar(f, cx, nivel + 1, svg, profundidade); cx += f.largura; return c; });
    centro = (centros[0] + centros[centros.length - 1]) / 2;
    for (const c of centros)
      svg.prepend(elemento("line", { x1: centro, y1: y + 16, x2: c, y2: y + ALTURA_NIVEL - 14, stroke: "#777" }));
  } else {
    centro = x + m.largura / 2;
  }
  const [categoria, argumentos] = rotulos(m.no);
  const rotulo = elemento("text", { x: centro, y, "text-anchor": "middle", class: "categoria", ...LETRA }, categoria);
  if (m.indice) {
    // The number of the node's f-structure, after its category.
    rotulo.setAttribute("data-indice", m.indice);
    rotulo.append(elemento("tspan", { class: "indice", fill: "#1f5fa8", "font-size": 10, dy: -5 }, String(m.indice)));
  }
  svg.append(rotulo);
  if (argumentos) svg.append(elemento("text", { x: centro, y: y + 13, "text-anchor": "middle", class: "argumentos", ...LETRA, "font-size": 11, fill: "#555" }, argumentos));
  if (m.no.palavra) {
    const yp = 20 + profundidade * ALTURA_NIVEL;
    svg.prepend(elemento("line", { x1: centro, y1: y + 16, x2: centro, y2: yp - 14, stroke: "#bbb", "stroke-dasharray": "3 3" }));
    svg.append(elemento("text", { x: centro, y: yp, "text-anchor": "middle", class: "palavra", ...LETRA, "font-style": "italic" }, texto(m.no.palavra)));
  }
  return centro;
}

function altura(no) { return 1 + Math.max(0, ...filhos(no).map(altura)); }

// The tree `no` ({categoria, palavra, argumentos, filhos}) as an <svg>, its
// nodes numbered with `numeros` (preorder).
export function arvoreSvg(no, numeros) {
  const m = medir(no, numeros, { n: 0 });
  const niveis = altura(no);
  const svg = elemento("svg", { xmlns: SVG, role: "img", "aria-label": "Árvore de análise" });
  svg.append(elemento("rect", { width: "100%", height: "100%", fill: "#fff" }));
  posicionar(m, 0, 0, svg, niveis);
  svg.prepend(svg.querySelector("rect"));
  const largura = Math.ceil(m.largura), alt = 20 + niveis * ALTURA_NIVEL;
  svg.setAttribute("viewBox", `0 0 ${largura} ${alt}`);
  svg.setAttribute("width", largura);
  svg.setAttribute("height", alt);
  return svg;
}

// The f-structure matrix {indice, linhas: [{atributo, valor | sub,
// destacada}]} as nested tables between brackets, each numbered as the
// tree's nodes that map to it; the line at fault (destacada) in red.
export function matrizF(matriz) {
  const tabela = document.createElement("table");
  tabela.className = "matriz";
  const linhas = Array.isArray(matriz?.linhas) ? matriz.linhas : [];
  if (matriz?.indice) tabela.dataset.indice = matriz.indice;
  if (!linhas.length) {
    const l = tabela.insertRow();
    l.insertCell().textContent = " ";
  }
  linhas.forEach((linha, i) => {
    const l = tabela.insertRow();
    if (linha.destacada) l.className = "destacada";
    if (i === 0) {
      const n = l.insertCell();
      n.className = "indice";
      n.rowSpan = linhas.length;
      n.textContent = matriz.indice ? String(matriz.indice) : "";
    }
    const a = l.insertCell();
    a.className = "atributo";
    a.textContent = texto(linha.atributo);
    const v = l.insertCell();
    if (linha.sub && typeof linha.sub === "object") v.append(matrizF(linha.sub));
    else v.textContent = texto(linha.valor);
  });
  return tabela;
}

// Pointing at a numbered node or matrix inside `raiz` lights up every
// element with the same number.
export function ligarRealce(raiz) {
  const realcar = (indice) => {
    for (const e of raiz.querySelectorAll(".realcado")) e.classList.remove("realcado");
    if (indice) for (const e of raiz.querySelectorAll(`[data-indice="${indice}"]`)) e.classList.add("realcado");
  };
  raiz.addEventListener("mouseover", (e) => realcar(e.target.closest?.("[data-indice]")?.dataset.indice));
  raiz.addEventListener("mouseleave", () => realcar(null));
}

// The f-structure matrix drawn in SVG for an export, laid out in a
// monospaced font: attributes in a column, each value beside its attribute,
// a nested matrix in its own brackets, the matrix's number at its top left.
const LETRA_MATRIZ = { "font-family": "DejaVu Sans Mono, Menlo, Consolas, monospace", "font-size": 12 };
const LARGURA_MONO = 7.3, ALTURA_LINHA = 16, MARGEM = 6, NUMERO = 12;

function medirMatriz(m) {
  const linhas = (Array.isArray(m?.linhas) ? m.linhas : []).map((l) => {
    const sub = l.sub && typeof l.sub === "object" ? medirMatriz(l.sub) : null;
    return { l, sub, largura: sub ? sub.largura : texto(l.valor).length * LARGURA_MONO, altura: sub ? sub.altura : ALTURA_LINHA };
  });
  const atributos = Math.max(0, ...linhas.map((x) => texto(x.l.atributo).length)) * LARGURA_MONO + 2 * MARGEM;
  const valores = Math.max(LARGURA_MONO, ...linhas.map((x) => x.largura));
  const altura = Math.max(ALTURA_LINHA, linhas.reduce((s, x) => s + x.altura, 0)) + 4;
  return { m, linhas, atributos, largura: NUMERO + MARGEM + atributos + valores + MARGEM, altura };
}

function desenharMatriz(medida, x, y, g) {
  const { m, linhas, atributos, largura, altura } = medida;
  const esquerda = x + NUMERO, direita = x + largura;
  const colchete = (xc, dentro) => g.append(elemento("path", { d: `M${xc + dentro},${y} h${-dentro} v${altura} h${dentro}`, fill: "none", stroke: "#333", "stroke-width": 1.5 }));
  colchete(esquerda, 4);
  colchete(direita, -4);
  if (m?.indice) g.append(elemento("text", { x: esquerda - 2, y: y + 10, "text-anchor": "end", ...LETRA_MATRIZ, "font-size": 9, fill: "#1f5fa8" }, String(m.indice)));
  let yl = y + 2;
  for (const { l, sub, altura: a } of linhas) {
    const cor = l.destacada ? { fill: "#b3261e", "font-weight": "bold" } : {};
    g.append(elemento("text", { x: esquerda + MARGEM, y: yl + 12, ...LETRA_MATRIZ, "font-weight": "bold", ...cor }, texto(l.atributo)));
    if (sub) desenharMatriz(sub, esquerda + MARGEM + atributos, yl, g);
    else g.append(elemento("text", { x: esquerda + MARGEM + atributos, y: yl + 12, ...LETRA_MATRIZ, ...cor }, texto(l.valor)));
    yl += a;
  }
}

// The drawing exported: the tree, and beside it the f-structure `matriz`
// when there is one, in one <svg> that carries its own fonts.
export function desenhoParaExportar(svg, matriz) {
  const largura = Number(svg.getAttribute("width")), alt = Number(svg.getAttribute("height"));
  const copia = svg.cloneNode(true);
  for (const e of copia.querySelectorAll(".realcado")) e.classList.remove("realcado");
  if (!matriz) return copia;
  const medida = medirMatriz(matriz);
  const total = Math.ceil(largura + 24 + medida.largura + 8), altura = Math.ceil(Math.max(alt, medida.altura + 28));
  const g = elemento("g", { class: "estrutura-f" });
  desenharMatriz(medida, largura + 24, 14, g);
  copia.append(g);
  copia.setAttribute("viewBox", `0 0 ${total} ${altura}`);
  copia.setAttribute("width", total);
  copia.setAttribute("height", altura);
  return copia;
}

// An exported drawing as a file's text.
export function textoSvg(svg) {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + "\n";
}

// An exported drawing as PNG bytes, twice its size for a sharp print.
export async function pngDoSvg(svg) {
  const largura = Number(svg.getAttribute("width")), alt = Number(svg.getAttribute("height"));
  const url = URL.createObjectURL(new Blob([textoSvg(svg)], { type: "image/svg+xml" }));
  try {
    const imagem = new Image();
    await new Promise((ok, falha) => { imagem.onload = ok; imagem.onerror = () => falha(new Error("o desenho não pôde ser convertido")); imagem.src = url; });
    const tela = document.createElement("canvas");
    tela.width = largura * 2;
    tela.height = alt * 2;
    const ctx = tela.getContext("2d");
    ctx.scale(2, 2);
    ctx.drawImage(imagem, 0, 0, largura, alt);
    const blob = await new Promise((ok) => tela.toBlob(ok, "image/png"));
    return new Uint8Array(await blob.arrayBuffer());
  } finally {
    URL.revokeObjectURL(url);
  }
}
