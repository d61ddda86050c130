#!/bin/sh
# The layers of the program, checked on the sources' includes. Every folder
# of src/ has a line below naming the folders its files may include; a folder
# without one fails, so a new layer states its place here. Then the
# formalisms: what differs between them comes from a table row or from a
# switch that names every formalism and has no default, which the build
# (-Werror=switch) stops on when a formalism is added without its case. So
# no comparison with a formalism anywhere (a new one would fall through it
# unseen), and "case Formalismo::" only in the files listed below, none of
# them with a default. Prints every breach and fails when there is one.
cd "$1/src" || exit 2

permitidas() {
  case "$1" in
    store) echo "store" ;;
    readers) echo "store readers" ;;
    writers) echo "store writers" ;;
    reducao) echo "store readers writers reducao" ;;
    analise) echo "store readers analise" ;;
    cli) echo "store readers writers reducao analise cli" ;;
    app) echo "store readers writers reducao analise app" ;;
    web) echo "store readers writers reducao analise web" ;;
    *) return 1 ;;
  esac
}

falhas=""
for pasta in */; do
  pasta=${pasta%/}
  if ! lista=$(permitidas "$pasta"); then
    falhas="$falhas
src/$pasta: pasta sem lugar entre as camadas (tests/camadas.sh)"
    continue
  fi
  padrao=$(echo "$lista" | sed 's/ /|/g')
  achadas=$(grep -rHn '#include "' "$pasta" | grep -vE "#include \"($padrao)/")
  [ -n "$achadas" ] && falhas="$falhas
$achadas"
done

# The switches over the formalisms, each a place the build flags.
com_switch="store/formalismos.cpp readers/leitores.cpp analise/perfil.cpp app/main_form.cpp
app/editor_gramatica.cpp readers/dicas_de_leitura.cpp"
escolhas=$(grep -rHn 'case Formalismo::\|using enum Formalismo' .)
for arquivo in $com_switch; do
  escolhas=$(echo "$escolhas" | grep -v "^\./$arquivo:")
  padroes=$(grep -Hn 'default:' "$arquivo")
  [ -n "$padroes" ] && falhas="$falhas
$padroes (um switch sobre os formalismos não tem default)"
done
[ -n "$escolhas" ] && falhas="$falhas
$escolhas"
comparacoes=$(grep -rHnE '[!=]=[[:space:]]*Formalismo::|Formalismo::[A-Z]+[[:space:]]*[!=]=' .)
[ -n "$comparacoes" ] && falhas="$falhas
$comparacoes"

[ -z "$falhas" ] && exit 0
echo "$falhas" | sed '/^$/d'
exit 1
