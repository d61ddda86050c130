# The build machine's JSON headers (nlohmann-json3-dev) for a cross build:
# a folder in the build tree holds a link to them alone, so that the rest
# of /usr/include (the machine's C library) stays out of the Windows build.
set(_velcora_json ${CMAKE_BINARY_DIR}/cabecalhos-json)
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  set(nlohmann_json_FOUND FALSE)
  set(nlohmann_json_NOT_FOUND_MESSAGE "falta /usr/include/nlohmann/json.hpp (nlohmann-json3-dev)")
  return()
endif()
file(MAKE_DIRECTORY ${_velcora_json})
file(CREATE_LINK /usr/include/nlohmann ${_velcora_json}/nlohmann SYMBOLIC)
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_velcora_json})
endif()
