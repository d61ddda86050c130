# The Debian package: `cpack -G DEB` in the build folder makes
# velcora_2.0_amd64.deb with both programs, the desktop entry and icons (from
# src/app) and the manual page of velcora-cli, compressed as Debian wants it.
# The dependencies are those of the programs' shared libraries, found by
# dpkg-shlibdeps (package dpkg-dev).
include(GNUInstallDirs)

find_program(VELCORA_GZIP gzip REQUIRED)
set(VELCORA_MANUAL ${CMAKE_BINARY_DIR}/velcora-cli.1.gz)
# -n: no name nor time stamp inside, so the same page gives the same bytes.
add_custom_command(OUTPUT ${VELCORA_MANUAL}
  COMMAND ${VELCORA_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/docs/velcora-cli.1 > ${VELCORA_MANUAL}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/velcora-cli.1
  VERBATIM)
add_custom_target(velcora_manual ALL DEPENDS ${VELCORA_MANUAL})
install(FILES ${VELCORA_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velcora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velcora")
set(CPACK_PACKAGE_CONTACT "Equipe do Velcora <velcora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "redução de gramáticas entre DCG, LFG e GPSG, passo a passo")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "O Velcora reduz uma gramática pequena escrita em DCG, LFG ou GPSG a um dos\n"
    "outros dois formalismos e grava a gramática gerada e um tutorial com cada\n"
    "passo da redução. Também analisa frases, gera as frases aceitas, compara\n"
    "as linguagens de uma gramática e do seu resultado e exporta para Prolog.\n"
    "Contém a janela (velcora) e a linha de comando (velcora-cli).")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's standard buttons and dialogs in Portuguese are Qt's own
# translations, loaded at run time, which no library dependency shows.
if(VELCORA_GUI)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
