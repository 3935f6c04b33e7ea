# ampliform_add_dpi_manifest(TARGET): embeds the application manifest
# ampliform.manifest (per-monitor v2 DPI awareness) in the Windows executable
# TARGET; does nothing elsewhere. ampliform_embed_manifest is the same
# function under the name the project's own programs use.
#
# The file works from the source tree (cmake/, with the manifest in
# package/resources/) and installed beside the CMake package
# (lib/cmake/Ampliform/, with the manifest beside it), where
# AmpliformConfig.cmake includes it. Ampliform_DPI_MANIFEST names the
# manifest, for a build that embeds it its own way.
#
# With MSVC the manifest is a source of the target, which the linker embeds.
# With MinGW it is resource 1 of type RT_MANIFEST in a generated resource
# script, which needs the RC language: enable_language(RC), or
# project(... LANGUAGES CXX RC). The script holds the manifest's absolute
# path, since windres looks up a relative file name from its working folder.

# The folder of the manifest and its resource script template, from the folder
# of this file (DIR): beside it when installed, in package/resources/ in the
# source tree.
function(_ampliform_manifest_dir var dir)
  if(EXISTS "${dir}/ampliform.manifest")
    set(${var} "${dir}" PARENT_SCOPE)
  else()
    set(_dir "${dir}/../package/resources")
    cmake_path(NORMAL_PATH _dir)
    set(${var} "${_dir}" PARENT_SCOPE)
  endif()
endfunction()
_ampliform_manifest_dir(_ampliform_dir "${CMAKE_CURRENT_LIST_DIR}")
set(Ampliform_DPI_MANIFEST "${_ampliform_dir}/ampliform.manifest")
unset(_ampliform_dir)

function(ampliform_add_dpi_manifest target)
  if(NOT WIN32)
    return()
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "ampliform_add_dpi_manifest: no target named '${target}'")
  endif()
  get_target_property(_type ${target} TYPE)
  if(NOT _type STREQUAL "EXECUTABLE")
    message(FATAL_ERROR "ampliform_add_dpi_manifest: '${target}' is a ${_type}; "
                        "an application manifest belongs to an executable")
  endif()
  _ampliform_manifest_dir(_dir "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  set(AMPLIFORM_MANIFEST_FILE "${_dir}/ampliform.manifest")
  if(MSVC)
    target_sources(${target} PRIVATE "${AMPLIFORM_MANIFEST_FILE}")
    return()
  endif()
  get_property(_languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "RC" IN_LIST _languages)
    message(FATAL_ERROR "ampliform_add_dpi_manifest: the manifest is compiled as a resource; "
                        "call enable_language(RC) before it")
  endif()
  set(script "${PROJECT_BINARY_DIR}/generated/ampliform-manifest.rc")
  configure_file("${_dir}/ampliform-manifest.rc.in" "${script}" @ONLY)
  target_sources(${target} PRIVATE "${script}")
  # The resource, and so the executable, is rebuilt when the manifest changes.
  set_property(SOURCE "${script}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
               "${AMPLIFORM_MANIFEST_FILE}")
endfunction()

function(ampliform_embed_manifest target)
  ampliform_add_dpi_manifest(${target})
endfunction()
