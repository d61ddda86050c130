#!/usr/bin/env python3
"""Serves the built page (build-web/site) on 127.0.0.1:PORTA with Python's
static file server; nothing else runs on the server.

  servir_web.py PORTA PASTA      serve until interrupted
  servir_web.py PORTA --testar   only check that the port can be taken

A port that is taken or not allowed ends with one Portuguese line and status
1, before ./run --web spends minutes building the page."""
import functools
import http.server
import sys


def porta_de(texto):
    if not texto.isdigit() or not 1 <= int(texto) <= 65535:
        sys.exit(f"velcora: porta inválida: \"{texto}\" (um número de 1 a 65535, por exemplo ./run --web 8090)")
    return int(texto)


def abrir(porta, pasta):
    manipulador = functools.partial(http.server.SimpleHTTPRequestHandler, directory=pasta)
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
