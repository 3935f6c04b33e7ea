# ampliform_embed_manifest(TARGET): embeds package/resources/ampliform.manifest
# (per-monitor v2 DPI awareness) in the Windows executable TARGET; does
# nothing elsewhere. The resource script is generated with the manifest's
# absolute path, since windres looks up a relative file name from its
# working folder.
function(ampliform_embed_manifest target)
  if(NOT WIN32)
    return()
  endif()
  set(resources "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../package/resources")
  cmake_path(NORMAL_PATH resources)
  set(AMPLIFORM_MANIFEST_FILE "${resources}/ampliform.manifest")
  set(script "${PROJECT_BINARY_DIR}/generated/ampliform-manifest.rc")
  configure_file("${resources}/ampliform-manifest.rc.in" "${script}" @ONLY)
  target_sources(${target} PRIVATE "${script}")
  # The resource, and so the executable, is rebuilt when the manifest changes.
  set_property(SOURCE "${script}" TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
               "${AMPLIFORM_MANIFEST_FILE}")
endfunction()
