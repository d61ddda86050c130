// The grammar editor: line numbers, the highlighting of the three
// formalisms' notation, and the lines the reader marked (skipped or cut
// short) shown as warnings.
import { EditorView, lineNumbers, keymap, highlightActiveLine, highlightActiveLineGutter, drawSelection } from "@codemirror/view";
import { EditorState, Compartment } from "@codemirror/state";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { StreamLanguage, syntaxHighlighting, HighlightStyle } from "@codemirror/language";
import { tags } from "@lezer/highlight";
import { lintGutter, setDiagnostics } from "@codemirror/lint";

// One tokenizer for DCG, LFG and GPSG: they share the arrow, the brackets
// and the commas; DCG variables start with a capital, LFG schemas sit in
// "<...>" or follow a lexical entry, GPSG heads are written H[n].
const notacao = StreamLanguage.define({
  startState: () => ({ esquema: 0 }),
  token(stream, estado) {
    if (stream.eatSpace()) return null;
    if (estado.esquema > 0) {
      if (stream.eat(">")) { estado.esquema--; return "bracket"; }
      if (stream.eat("<")) { estado.esquema++; return "bracket"; }
      if (stream.match(/^[i!](?=[\s)=,>]|$)/)) return "keyword";
      if (stream.match(/^'[^']*'?/)) return "string";
      stream.next();
      return "meta";
    }
    if (stream.match("-->")) return "operator";
    if (stream.match(/^H\[[^\]]*\]/)) return "keyword";
    if (stream.match(/^\[[^\]\[]*\]/)) return "string";
    if (stream.match(/^\([^)]*\)\s*=\s*\S+/)) return "meta";
    if (stream.eat("<")) { estado.esquema = 1; return "bracket"; }
    if (stream.match(/^[{}()\[\]]/)) return "bracket";
    if (stream.match(/^[,.:;]/)) return "punctuation";
    if (stream.match(/^[A-ZÀ-ÖØ-Þ_][\wÀ-ÿ]*/)) return "variableName";
    if (stream.match(/^[\wÀ-ÿ']+/)) return "atom";
    stream.next();
    return null;
  },
});

const estilo = HighlightStyle.define([
  { tag: tags.operator, color: "#a626a4", fontWeight: "bold" },
  { tag: tags.keyword, color: "#0b6e99", fontWeight: "bold" },
  { tag: tags.string, color: "#50a14f" },
  { tag: tags.meta, color: "#986801" },
  { tag: tags.variableName, color: "#c2410c" },
  { tag: tags.bracket, color: "#4b5563" },
  { tag: tags.punctuation, color: "#4b5563" },
]);

// The column (UTF-16 units) of `texto` at which its UTF-8 bytes reach `byte`.
function colunaDoByte(texto, byte) {
  let bytes = 0, coluna = 0;
  for (const c of texto) {
    if (bytes >= byte) break;
    const p = c.codePointAt(0);
    bytes += p < 0x80 ? 1 : p < 0x800 ? 2 : p < 0x10000 ? 3 : 4;
    coluna += c.length;
  }
  return coluna;
}

// The editor in `pai`; `aoMudar` is called after each change of the text by
// the user (not by carregar).
export function criarEditor(pai, aoMudar) {
  const somenteLeitura = new Compartment();
  let carregando = false;
  const view = new EditorView({
    parent: pai,
    state: EditorState.create({
      doc: "",
      extensions: [
        lineNumbers(), highlightActiveLineGutter(), highlightActiveLine(), drawSelection(), history(),
        keymap.of([...defaultKeymap, ...historyKeymap]),
        notacao, syntaxHighlighting(estilo), lintGutter(),
        somenteLeitura.of(EditorState.readOnly.of(true)),
        EditorView.updateListener.of((u) => { if (u.docChanged && !carregando) aoMudar(); }),
        EditorView.contentAttributes.of({ "aria-label": "Texto da gramática", spellcheck: "false" }),
      ],
    }),
  });
  return {
    view,
    texto: () => view.state.doc.toString(),
    linhas: () => Array.from({ length: view.state.doc.lines }, (_, i) => view.state.doc.line(i + 1).text),
    carregar(texto) {
      carregando = true;
      view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: texto } });
      carregando = false;
    },
    habilitar(sim) {
      view.dispatch({ effects: somenteLeitura.reconfigure(EditorState.readOnly.of(!sim)) });
      view.dom.classList.toggle("desabilitado", !sim);
    },
    // marcas: [{linha, motivo, de?, ate?}] of the reader, lines counted
    // from 1; de..ate, when given, the byte columns of the part meant (the
    // terms a rule lost) in the file's encoding, `codificacao`: one a
    // character in Windows-1252, one to four in UTF-8.
    marcar(marcas, codificacao) {
      const doc = view.state.doc;
      const diagnosticos = [];
      for (const m of marcas || []) {
        if (!(m.linha >= 1 && m.linha <= doc.lines)) continue;
        const l = doc.line(m.linha);
        let from = l.from, to = l.to;
        const coluna = codificacao === "utf8" ? (b) => colunaDoByte(l.text, b) : (b) => b;
        if (m.ate > m.de && coluna(m.de) < l.length) {
          from = l.from + coluna(m.de);
          to = l.from + Math.min(coluna(m.ate), l.length);
        }
        diagnosticos.push({ from, to, severity: "warning", message: String(m.motivo) });
      }
      view.dispatch(setDiagnostics(view.state, diagnosticos));
    },
  };
}
