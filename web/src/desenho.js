// Drawing an analysis: the tree as SVG and the f-structure as a bracketed
// matrix. Both take the JSON of the core's renderers and tolerate fields
// that are missing or of another shape (an absent node draws nothing).
//
// Tree layout: each subtree is as wide as the larger of its label and its
// children side by side; children are laid left to right and the parent is
// centred over them, so no two subtrees overlap.
const SVG = "http://www.w3.org/2000/svg";
const LARGURA_LETRA = 7.4, ALTURA_NIVEL = 54, FOLGA = 14;

function texto(v) { return typeof v === "string" ? v : v == null ? "" : String(v); }
function filhos(no) { return Array.isArray(no && no.filhos) ? no.filhos.filter((f) => f && typeof f === "object") : []; }

function rotulos(no) {
  const r = [texto(no.categoria)];
  if (no.argumentos) r.push(texto(no.argumentos));
  return r;
}

function medir(no) {
  const largura_rotulo = Math.max(...rotulos(no).map((t) => t.length), texto(no.palavra).length, 1) * LARGURA_LETRA + FOLGA;
  const fs = filhos(no).map(medir);
  const soma = fs.reduce((s, f) => s + f.largura, 0);
  return { no, filhos: fs, largura: Math.max(largura_rotulo, soma) };
}

function elemento(nome, atributos, conteudo) {
  const e = document.createElementNS(SVG, nome);
  for (const [k, v] of Object.entries(atributos)) e.setAttribute(k, v);
  if (conteudo != null) e.textContent = conteudo;
  return e;
}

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
  svg.append(elemento("text", { x: centro, y, "text-anchor": "middle" }, categoria));
  if (argumentos) svg.append(elemento("text", { x: centro, y: y + 13, "text-anchor": "middle", class: "argumentos" }, argumentos));
  if (m.no.palavra) {
    const yp = 20 + profundidade * ALTURA_NIVEL;
    svg.prepend(elemento("line", { x1: centro, y1: y + 16, x2: centro, y2: yp - 14, stroke: "#bbb", "stroke-dasharray": "3 3" }));
    svg.append(elemento("text", { x: centro, y: yp, "text-anchor": "middle", class: "palavra" }, texto(m.no.palavra)));
  }
  return centro;
}

function altura(no) { return 1 + Math.max(0, ...filhos(no).map(altura)); }

// The tree `no` ({categoria, palavra, argumentos, filhos}) as an <svg>.
export function arvoreSvg(no) {
  const m = medir(no);
  const niveis = altura(no);
  const svg = elemento("svg", { role: "img", "aria-label": "Árvore de análise" });
  posicionar(m, 0, 0, svg, niveis);
  const largura = Math.ceil(m.largura), alt = 20 + niveis * ALTURA_NIVEL;
  svg.setAttribute("viewBox", `0 0 ${largura} ${alt}`);
  svg.setAttribute("width", largura);
  svg.setAttribute("height", alt);
  return svg;
}

// The f-structure (an object of attribute -> atom, semantic form or
// f-structure) as nested tables between brackets.
export function matrizF(estrutura) {
  const tabela = document.createElement("table");
  tabela.className = "matriz";
  const entradas = estrutura && typeof estrutura === "object" ? Object.entries(estrutura) : [];
  if (!entradas.length) {
    tabela.insertRow().insertCell().textContent = " ";
    return tabela;
  }
  for (const [atributo, valor] of entradas) {
    const linha = tabela.insertRow();
    const a = linha.insertCell();
    a.className = "atributo";
    a.textContent = atributo;
    const v = linha.insertCell();
    if (valor && typeof valor === "object" && !Array.isArray(valor)) v.append(matrizF(valor));
    else v.textContent = texto(valor);
  }
  return tabela;
}
