# ampliform_header_only_package(TARGET <target> PACKAGE <name> [VERSION <v>]
#                               HEADER <folder/header> DEBIAN <package>)
#
# Makes TARGET, a library of portable headers alone, known to the whole
# build: from its CMake package where find_package finds one, otherwise (in
# a cross build, which looks for packages in the target's root only) from
# the build host's copy in /usr/include. The folder of that copy's HEADER is
# linked into a folder of the build's own, so that no other host header comes along. Does nothing
# when TARGET exists already.
function(ampliform_header_only_package)
  cmake_parse_arguments(ARG "" "TARGET;PACKAGE;VERSION;HEADER;DEBIAN" "" ${ARGN})
  if(TARGET ${ARG_TARGET})
    return()
  endif()
  find_package(${ARG_PACKAGE} ${ARG_VERSION} CONFIG QUIET GLOBAL)
  if(TARGET ${ARG_TARGET})
    return()
  endif()
  find_path(AMPLIFORM_${ARG_PACKAGE}_HOST_DIR ${ARG_HEADER}
    PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT AMPLIFORM_${ARG_PACKAGE}_HOST_DIR)
    message(FATAL_ERROR "${ARG_PACKAGE} not found: apt-get install ${ARG_DEBIAN}")
  endif()
  string(REGEX REPLACE "/.*" "" _folder ${ARG_HEADER})
  set(_stage ${CMAKE_BINARY_DIR}/host-headers/${ARG_PACKAGE})
  file(MAKE_DIRECTORY ${_stage})
  file(CREATE_LINK ${AMPLIFORM_${ARG_PACKAGE}_HOST_DIR}/${_folder} ${_stage}/${_folder} SYMBOLIC)
  add_library(${ARG_TARGET} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${ARG_TARGET} SYSTEM INTERFACE ${_stage})
endfunction()
