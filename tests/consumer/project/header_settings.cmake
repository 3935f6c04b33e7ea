# The installed public headers compiled against <windows.h> in every way a
# program may set the SDK up: <windows.h> before or after them, and each of
# UNICODE, WIN32_LEAN_AND_MEAN, NOMINMAX and STRICT set or not (32 small
# translation units, compiled only). header_settings.cpp checks that every
# setting and every SDK macro it looks at is as the program left it.
# header_settings_run links and runs one ANSI program, <windows.h> first and
# nothing else set, that calls the functions whose names <windows.h> also
# defines as macros.

# The include directories a target gives its users: its own and those of the
# targets it passes on through its link interface, followed to the end (the
# package's library target carries none itself; a usage target it links holds
# the root of the headers).
function(header_settings_include_roots var target)
  set(_roots "")
  set(_seen "")
  set(_pending "${target}")
  while(_pending)
    list(POP_FRONT _pending _current)
    if(_current IN_LIST _seen OR NOT TARGET "${_current}")
      continue()
    endif()
    list(APPEND _seen "${_current}")
    get_target_property(_dirs "${_current}" INTERFACE_INCLUDE_DIRECTORIES)
    if(_dirs)
      list(APPEND _roots ${_dirs})
    endif()
    get_target_property(_links "${_current}" INTERFACE_LINK_LIBRARIES)
    if(_links)
      foreach(_link IN LISTS _links)
        # $<LINK_ONLY:x> passes on no include directories.
        if(NOT _link MATCHES "^\\$<")
          list(APPEND _pending "${_link}")
        endif()
      endforeach()
    endif()
  endwhile()
  list(REMOVE_DUPLICATES _roots)
  set(${var} "${_roots}" PARENT_SCOPE)
endfunction()

header_settings_include_roots(_roots Ampliform::Ampliform)
set(_includes "")
foreach(_root IN LISTS _roots)
  file(GLOB_RECURSE _headers RELATIVE "${_root}" "${_root}/*.h")
  list(SORT _headers)
  foreach(_header IN LISTS _headers)
    string(APPEND _includes "#include <${_header}>\n")
  endforeach()
endforeach()
if(_includes STREQUAL "")
  message(FATAL_ERROR "header_settings: no installed headers found under '${_roots}'")
endif()
set(_all_headers "${CMAKE_CURRENT_BINARY_DIR}/ampliform_all_headers.h")
file(CONFIGURE OUTPUT "${_all_headers}" CONTENT "// Every installed header.\n${_includes}")

add_library(header_settings_matrix STATIC)
set(_settings UNICODE WIN32_LEAN_AND_MEAN NOMINMAX STRICT)
foreach(_combination RANGE 31)
  set(_defines HS_ALL_HEADERS="${_all_headers}")
  set(_name "")
  math(EXPR _windows_first "${_combination} & 1")
  if(_windows_first)
    list(APPEND _defines HS_WINDOWS_FIRST)
    string(APPEND _name "w")
  else()
    string(APPEND _name "a")
  endif()
  set(_bit 2)
  foreach(_setting IN LISTS _settings)
    math(EXPR _set "${_combination} & ${_bit}")
    if(_set)
      list(APPEND _defines ${_setting} HS_SET_${_setting})
      string(APPEND _name "1")
    else()
      string(APPEND _name "0")
    endif()
    math(EXPR _bit "${_bit} * 2")
  endforeach()
  # One copy of the source per combination: one object each.
  set(_copy "${CMAKE_CURRENT_BINARY_DIR}/header_settings/${_name}.cpp")
  file(CONFIGURE OUTPUT "${_copy}" CONTENT
       "#include \"${CMAKE_CURRENT_SOURCE_DIR}/header_settings.cpp\"\n")
  target_sources(header_settings_matrix PRIVATE "${_copy}")
  set_source_files_properties("${_copy}" PROPERTIES COMPILE_DEFINITIONS "${_defines}")
endforeach()
target_link_libraries(header_settings_matrix PRIVATE Ampliform::Ampliform)

add_executable(header_settings_run header_settings.cpp)
target_compile_definitions(header_settings_run PRIVATE HS_WINDOWS_FIRST HS_RUN
                           HS_ALL_HEADERS="${_all_headers}")
target_link_libraries(header_settings_run PRIVATE Ampliform::Ampliform header_settings_matrix)
