// The page's worker: the core's analysis, generation and verification off
// the page's thread, so that the page answers while they run. It gets the
// module the page compiled (compiled once, instantiated here), then one
// request at a time: {id, operacao, argumentos}; it answers {id, resposta}
// (the core's JSON text), and during a generation {id, progresso} with the
// number of sentences found so far.
import criarNucleo from "./velcora_nucleo.js";

let nucleo = null;
const pendentes = [];

function atender({ id, operacao, argumentos }) {
  let resposta;
  if (operacao === "gerar") {
    const [formalismo, bytes, n, limite] = argumentos;
    resposta = nucleo.gerar(formalismo, bytes, n, limite, (quantas) => postMessage({ id, progresso: quantas }));
  } else {
    resposta = nucleo[operacao](...argumentos);
  }
  postMessage({ id, resposta });
}

onmessage = ({ data }) => {
  if (data.modulo) {
    criarNucleo({
      instantiateWasm(importacoes, receber) {
        WebAssembly.instantiate(data.modulo, importacoes).then((instancia) => receber(instancia, data.modulo));
        return {};
      },
    }).then((m) => {
      nucleo = m;
      postMessage({ pronto: true });
      for (const pedido of pendentes.splice(0)) atender(pedido);
    }, (erro) => postMessage({ falha: String(erro) }));
    return;
  }
  if (nucleo) atender(data);
  else pendentes.push(data);
};
