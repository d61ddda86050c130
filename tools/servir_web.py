#!/usr/bin/env python3
"""Serves the built page (build-web/site) on 127.0.0.1:PORTA with Python's
static file server; nothing else runs on the server. A file built with a
compressed copy beside it (NOME.br, NOME.gz: web/construir.mjs writes them)
is sent compressed to a browser that accepts that encoding, with the type of
NOME: the .wasm as application/wasm, so that it is compiled as it arrives.

  servir_web.py PORTA PASTA      serve until interrupted
  servir_web.py PORTA --testar   only check that the port can be taken

A port that is taken or not allowed ends with one Portuguese line and status
1, before ./run --web spends minutes building the page."""
import functools
import http.server
import os
import sys

TIPOS = {".html": "text/html; charset=utf-8", ".css": "text/css; charset=utf-8",
         ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm", ".svg": "image/svg+xml"}
# The encodings tried in this order, each with its file's suffix.
CODIFICACOES = (("br", ".br"), ("gzip", ".gz"))


class Manipulador(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return TIPOS.get(os.path.splitext(path)[1], None) or super().guess_type(path)

    def send_head(self):
        caminho = self.translate_path(self.path)
        if os.path.isdir(caminho):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # redirected to the folder's own address
            caminho = os.path.join(caminho, "index.html")
        aceitas = {c.split(";")[0].strip() for c in self.headers.get("Accept-Encoding", "").split(",")}
        for codificacao, sufixo in CODIFICACOES:
            if codificacao in aceitas and os.path.isfile(caminho + sufixo):
                try:
                    arquivo = open(caminho + sufixo, "rb")
                except OSError:
                    break
                estado = os.fstat(arquivo.fileno())
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(caminho))
                self.send_header("Content-Encoding", codificacao)
                self.send_header("Content-Length", str(estado.st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Last-Modified", self.date_time_string(estado.st_mtime))
                self.end_headers()
                return arquivo
        return super().send_head()


def porta_de(texto):
    if not texto.isdigit() or not 1 <= int(texto) <= 65535:
        sys.exit(f"velcora: porta inválida: \"{texto}\" (um número de 1 a 65535, por exemplo ./run --web 8090)")
    return int(texto)


def abrir(porta, pasta):
    manipulador = functools.partial(Manipulador, directory=pasta)
    try:
        return http.server.ThreadingHTTPServer(("127.0.0.1", porta), manipulador)
    except OSError as erro:
        motivo = "já está em uso" if erro.errno == 98 else f"não pôde ser aberta ({erro.strerror})"
        sys.exit(f"velcora: a porta {porta} de 127.0.0.1 {motivo}; escolha outra, por exemplo: ./run --web {porta + 1}")


def main():
    if len(sys.argv) != 3:
        sys.exit("uso: servir_web.py PORTA (PASTA | --testar)")
    porta = porta_de(sys.argv[1])
    servidor = abrir(porta, "." if sys.argv[2] == "--testar" else sys.argv[2])
    if sys.argv[2] == "--testar":
        servidor.server_close()
        return
    print(f"Velcora na web: http://127.0.0.1:{porta}/", flush=True)
    try:
        servidor.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        servidor.server_close()


if __name__ == "__main__":
    main()
