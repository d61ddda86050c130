# The Debian package: `cpack -G DEB` in the build folder makes
# velcora_2.0_amd64.deb with both programs, the desktop entry and icons (from
# src/app), the grammar files' types, the manual pages, and the copyright and
# changelog in /usr/share/doc/velcora, compressed as Debian wants them.
# The dependencies are those of the programs' shared libraries, found by
# dpkg-shlibdeps (package dpkg-dev).
include(GNUInstallDirs)

find_program(VELCORA_GZIP gzip REQUIRED)
# -n: no name nor time stamp inside, so the same file gives the same bytes.
function(velcora_comprimido fonte saida)
  add_custom_command(OUTPUT ${saida}
    COMMAND ${VELCORA_GZIP} -9n -c ${fonte} > ${saida}
    DEPENDS ${fonte}
    VERBATIM)
endfunction()

set(VELCORA_MANUAIS ${CMAKE_BINARY_DIR}/velcora-cli.1.gz)
velcora_comprimido(${PROJECT_SOURCE_DIR}/docs/velcora-cli.1 ${CMAKE_BINARY_DIR}/velcora-cli.1.gz)
if(VELCORA_GUI)
  list(APPEND VELCORA_MANUAIS ${CMAKE_BINARY_DIR}/velcora.1.gz)
  velcora_comprimido(${PROJECT_SOURCE_DIR}/docs/velcora.1 ${CMAKE_BINARY_DIR}/velcora.1.gz)
endif()
set(VELCORA_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
velcora_comprimido(${PROJECT_SOURCE_DIR}/cmake/pacote/changelog ${VELCORA_CHANGELOG})
add_custom_target(velcora_manual ALL DEPENDS ${VELCORA_MANUAIS} ${VELCORA_CHANGELOG})
install(FILES ${VELCORA_MANUAIS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A version without a Debian revision is a native package: its changelog is changelog.gz.
install(FILES ${VELCORA_CHANGELOG} ${PROJECT_SOURCE_DIR}/cmake/pacote/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velcora)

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
