# Builds and runs the consumer project against Ampliform, as `cmake -P`:
#
#   MODE=find_package      installs the build in BUILD_DIR into a fresh prefix,
#                          and beside it a build of the other kind (shared when
#                          BUILD_DIR's is static, MAIN_SHARED), checks the
#                          installed tree and the shared library's symbols,
#                          builds the consumer with find_package against each
#                          kind and, natively, with pkg-config as the README
#                          says
#   MODE=add_subdirectory  builds the consumer with the source tree SOURCE_DIR
#
# Other inputs: WORK_DIR (emptied first), GENERATOR, MAKE_PROGRAM, CXX_COMPILER,
# TOOLCHAIN_FILE, BUILD_TYPE, CXX_FLAGS, EXE_LINKER_FLAGS, SHARED_LINKER_FLAGS
# (the main build's, so that a sanitizer or cross build is consumed alike),
# CROSSCOMPILING, WINE_RUNNER (runs a Windows executable; empty: built, not run),
# EXPECT_PREVIEW (the preview tool should be installed), EXAMPLE_FORM.
cmake_minimum_required(VERSION 3.25)

foreach(_required MODE SOURCE_DIR WORK_DIR GENERATOR)
  if(NOT DEFINED ${_required} OR "${${_required}}" STREQUAL "")
    message(FATAL_ERROR "run_consumer: ${_required} is not set")
  endif()
endforeach()

# Runs a command; stops the script with its output when it fails.
function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${_rc}):\n${_out}\n${_err}")
  endif()
  message(STATUS "${what}: ok")
  set(STEP_OUTPUT "${_out}" PARENT_SCOPE)
endfunction()

function(expect_file path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "expected the installed file ${path}")
  endif()
endfunction()

# The first file under dir matching the glob, or a failure.
function(find_installed var dir glob)
  file(GLOB_RECURSE _found "${dir}/${glob}")
  if(NOT _found)
    message(FATAL_ERROR "expected a file ${glob} under ${dir}")
  endif()
  list(GET _found 0 _first)
  set(${var} "${_first}" PARENT_SCOPE)
endfunction()

# Runs a built executable natively or under Wine.
function(run_consumer what exe)
  if(CROSSCOMPILING)
    if(WINE_RUNNER AND EXISTS "${WINE_RUNNER}")
      run_step("${what}" bash "${WINE_RUNNER}" --build-dir "${WORK_DIR}" "${exe}")
    else()
      message(STATUS "${what}: built; no Wine runner, not run")
      return()
    endif()
  else()
    run_step("${what}" "${exe}")
  endif()
  message(STATUS "${STEP_OUTPUT}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(_prefix "${WORK_DIR}/prefix")
set(_build "${WORK_DIR}/build")

set(_configure "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/tests/consumer/project" -B "${_build}"
    -G "${GENERATOR}" "-DAMPLIFORM_CONSUME=${MODE}")
foreach(_pass MAKE_PROGRAM CXX_COMPILER TOOLCHAIN_FILE BUILD_TYPE CXX_FLAGS EXE_LINKER_FLAGS
              SHARED_LINKER_FLAGS)
  if(NOT "${${_pass}}" STREQUAL "")
    list(APPEND _configure "-DCMAKE_${_pass}=${${_pass}}")
  endif()
endforeach()

# Passes the main build's compiler, toolchain and flags on to a configure
# command line (a list named by var).
function(append_main_build var)
  set(_args ${${var}})
  foreach(_pass MAKE_PROGRAM CXX_COMPILER TOOLCHAIN_FILE BUILD_TYPE CXX_FLAGS EXE_LINKER_FLAGS
                SHARED_LINKER_FLAGS)
    if(NOT "${${_pass}}" STREQUAL "")
      list(APPEND _args "-DCMAKE_${_pass}=${${_pass}}")
    endif()
  endforeach()
  set(${var} ${_args} PARENT_SCOPE)
endfunction()

cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(MODE STREQUAL "find_package")
  run_step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_prefix}")
  # The other kind of build, installed into the same prefix: the library
  # only, as a user builds it.
  if(MAIN_SHARED)
    set(_other_shared OFF)
  else()
    set(_other_shared ON)
  endif()
  set(_other "${WORK_DIR}/other-kind")
  set(_other_configure "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${_other}" -G "${GENERATOR}"
      -DBUILD_SHARED_LIBS=${_other_shared} -DAMPLIFORM_BUILD_TESTS=OFF
      -DAMPLIFORM_BUILD_TOOLS=OFF -DAMPLIFORM_BUILD_BENCH=OFF -DAMPLIFORM_INSTALL=ON)
  append_main_build(_other_configure)
  run_step("configure the other kind of library" ${_other_configure})
  run_step("build the other kind of library" "${CMAKE_COMMAND}" --build "${_other}" -j ${_jobs})
  run_step("install it beside" "${CMAKE_COMMAND}" --install "${_other}" --prefix "${_prefix}")

  # One include root: the public headers under include/ampliform/, the
  # forwarding header include/Ampliform.h; internal headers stay out.
  foreach(_header Ampliform.h ampliform/ampliform.h ampliform/attach.h ampliform/os/os.h
                  ampliform/os/sim/sim_desktop.h ampliform/classlib/classes.h
                  ampliform/geometry/form_position.h ampliform/version.h)
    expect_file("${_prefix}/include/${_header}")
  endforeach()
  foreach(_header ampliform/core/scaling_math.h ampliform/core/ctrl_records.h
                  ampliform/geometry/placement.h ampliform/os/sim/sim_window.h
                  ampliform/classlib/form_source_map.h instance_registry.h control_walk.h)
    if(EXISTS "${_prefix}/include/${_header}")
      message(FATAL_ERROR "the internal header ${_header} was installed")
    endif()
  endforeach()
  find_installed(_config "${_prefix}" "AmpliformConfig.cmake")
  find_installed(_config_version "${_prefix}" "AmpliformConfigVersion.cmake")
  find_installed(_static_targets "${_prefix}" "AmpliformStaticTargets.cmake")
  find_installed(_shared_targets "${_prefix}" "AmpliformSharedTargets.cmake")
  find_installed(_pc "${_prefix}" "ampliform.pc")
  find_installed(_static "${_prefix}" "libAmpliformPKD25.a")
  if(CROSSCOMPILING)
    find_installed(_shared "${_prefix}" "AmpliformPKD25.dll")
    find_installed(_import "${_prefix}" "AmpliformPKD25.dll.a")
  else()
    find_installed(_shared "${_prefix}" "libAmpliformPKD25.so.*.*.*")
    # The shared library exports the public interface and no more.
    find_program(_nm nm)
    if(_nm)
      run_step("list the exported symbols" "${_nm}" -D -C --defined-only "${_shared}")
      string(REGEX MATCHALL "\n" _lines "${STEP_OUTPUT}")
      list(LENGTH _lines _exported)
      message(STATUS "the shared library exports ${_exported} symbols")
      # The count is for an optimised build: a sanitizer's build keeps more
      # of the standard library's instantiations out of line. The form file
      # document model (ampliform::formats) and the reading of any designer's
      # form file took it from about 790 to about 845; the standard, common
      # and extra control classes (35 classes with their published
      # properties' accessors) and the controls' layout values to about 1540.
      if(_exported GREATER 1600 AND NOT CXX_FLAGS MATCHES "-fsanitize")
        message(FATAL_ERROR "the shared library exports ${_exported} symbols (at most 1600)")
      endif()
      # No internal class or namespace of its own (their names may still
      # appear as the parameter types of an exported class's members).
      string(REGEX MATCH
             "[0-9a-fA-F]+ [A-Za-z] ((typeinfo|typeinfo name|vtable|guard variable) for )?ampliform::(core::|registry::|vcl::SourceMap|TCtrlList::|TExclusionList::|TDpiState::|TControlWalk::|TRecordCursor::)[^\n]*"
             _internal "${STEP_OUTPUT}")
      if(_internal)
        message(FATAL_ERROR "the shared library exports an internal:${_internal}")
      endif()
    endif()
  endif()
  if(EXPECT_PREVIEW)
    find_installed(_preview "${_prefix}" "bin/ampliform-preview*")
  endif()
  # As the README says, also for a cross build: the prefix alone.
  list(APPEND _configure "-DCMAKE_PREFIX_PATH=${_prefix}")
elseif(MODE STREQUAL "add_subdirectory")
  list(APPEND _configure "-DAMPLIFORM_SOURCE_DIR=${SOURCE_DIR}")
else()
  message(FATAL_ERROR "run_consumer: MODE must be find_package or add_subdirectory, got '${MODE}'")
endif()

set(_exe_suffix "")
if(CROSSCOMPILING)
  set(_exe_suffix ".exe")
endif()
if(MODE STREQUAL "find_package")
  # Both kinds from one prefix: the default (the static one, for an
  # application that does not build shared), and the one Ampliform_SHARED
  # asks for; the project checks which it was given.
  foreach(_kind STATIC SHARED)
    set(_kind_build "${_build}-${_kind}")
    string(REPLACE "${_build}" "${_kind_build}" _kind_configure "${_configure}")
    if(_kind STREQUAL "SHARED")
      list(APPEND _kind_configure -DAmpliform_SHARED=ON)
    endif()
    list(APPEND _kind_configure -DEXPECT_LIBRARY_TYPE=${_kind}_LIBRARY)
    run_step("configure the consumer (${_kind})" ${_kind_configure})
    run_step("build the consumer (${_kind})" "${CMAKE_COMMAND}" --build "${_kind_build}" -j ${_jobs})
    if(CROSSCOMPILING AND _kind STREQUAL "SHARED")
      # Windows finds the DLL next to the executable.
      file(COPY "${_shared}" DESTINATION "${_kind_build}")
    endif()
    run_consumer("run the consumer (${_kind})" "${_kind_build}/consumer${_exe_suffix}")
  endforeach()
else()
  run_step("configure the consumer" ${_configure})
  run_step("build the consumer" "${CMAKE_COMMAND}" --build "${_build}" -j ${_jobs})
  run_consumer("run the consumer" "${_build}/consumer${_exe_suffix}")
endif()

if(MODE STREQUAL "find_package" AND NOT CROSSCOMPILING)
  if(EXPECT_PREVIEW AND EXAMPLE_FORM)
    run_step("run the installed preview tool" "${_preview}" "${EXAMPLE_FORM}" --show
             --client 800x450 --json)
  endif()
  # The pkg-config file, used by a plain compiler command line.
  find_program(_pkg_config pkg-config)
  if(_pkg_config AND CXX_COMPILER)
    get_filename_component(_pc_dir "${_pc}" DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} "${_pc_dir}")
    # Exactly the README's command line (the shared library is taken when
    # both are installed, and found at run time through the file's run
    # path), with the test's own include folder and version check.
    run_step("pkg-config" "${_pkg_config}" --cflags --libs ampliform)
    separate_arguments(_pc_flags UNIX_COMMAND "${STEP_OUTPUT}")
    file(STRINGS "${_config_version}" _version_line REGEX "PACKAGE_VERSION \"")
    string(REGEX MATCH "\"([^\"]+)\"" _ "${_version_line}")
    separate_arguments(_extra UNIX_COMMAND "${CXX_FLAGS} ${EXE_LINKER_FLAGS}")
    run_step("build with pkg-config" "${CXX_COMPILER}" -std=c++20 ${_extra}
             "-I${SOURCE_DIR}/tests/consumer/project/own_headers"
             "-DEXPECTED_VERSION=\"${CMAKE_MATCH_1}\"" "${SOURCE_DIR}/tests/consumer/project/main.cpp"
             ${_pc_flags} -o "${WORK_DIR}/consumer_pkg_config")
    unset(ENV{LD_LIBRARY_PATH})
    run_consumer("run the pkg-config consumer" "${WORK_DIR}/consumer_pkg_config")
  endif()
endif()
