// The core's long work off the page's thread: one worker (trabalhador.js)
// with its own instance of the compiled module, one request at a time.
//
// Cancelar ends the worker and starts a new one from the module already
// compiled. The core stops on a flag it polls (its budget reads it every
// 1024 steps), but a worker busy in the core reads no message, so the page
// could set that flag only through shared memory, and shared memory needs
// the cross-origin isolation headers that a plain static server does not
// send: the page would no longer run from any folder any server serves.
// Ending the worker stops the core at once and loses nothing the page keeps;
// the new worker is ready in some milliseconds, and the core's own limits
// (steps, time, memory) stay what they are.

// Raised by pedir when the request was cancelled.
export const CANCELADO = Symbol("cancelado");

// `compilado`: a promise of the compiled WebAssembly.Module (the worker
// starts at once and loads its script while the module compiles); `url`:
// the worker's script; `primeiro`: a worker of that script already started
// (index.html starts one before the page's script arrives), or none.
export function criarFundo(compilado, url, primeiro) {
  let trabalhador = null;
  let atual = null;  // {id, resolver, rejeitar, aoProgresso}
  let proximoId = 1;
  let pronto = null;

  function iniciar() {
    trabalhador = primeiro || new Worker(url, { type: "module" });
    primeiro = null;
    pronto = new Promise((resolver, rejeitar) => {
      trabalhador.onmessage = ({ data }) => {
        if (data.pronto) { resolver(); return; }
        if (data.falha) { rejeitar(new Error(data.falha)); return; }
        if (!atual || data.id !== atual.id) return;
        if ("progresso" in data) { atual.aoProgresso?.(data.progresso); return; }
        const { resolver: r } = atual;
        atual = null;
        r(data.resposta);
      };
      trabalhador.onerror = (e) => {
        const erro = new Error(e.message || "erro no trabalho em fundo");
        rejeitar(erro);
        if (atual) { const { rejeitar: r } = atual; atual = null; r(erro); }
      };
    });
    const esse = trabalhador;
    compilado.then((modulo) => esse.postMessage({ modulo }));
  }
  iniciar();

  return {
    // Resolves once the worker's core is loaded.
    pronto: () => pronto,
    ocupado: () => atual !== null,
    // Runs operation `operacao` of the core with `argumentos`; resolves with
    // its answer, or rejects with CANCELADO. `aoProgresso` gets the
    // progress the operation reports.
    pedir(operacao, argumentos, aoProgresso) {
      if (atual) return Promise.reject(new Error("já há um trabalho em andamento"));
      return new Promise((resolver, rejeitar) => {
        atual = { id: proximoId++, resolver, rejeitar, aoProgresso };
        trabalhador.postMessage({ id: atual.id, operacao, argumentos });
      });
    },
    // Stops the running request at once (it rejects with CANCELADO).
    cancelar() {
      if (!atual) return;
      const { rejeitar } = atual;
      atual = null;
      trabalhador.terminate();
      iniciar();
      rejeitar(CANCELADO);
    },
  };
}
