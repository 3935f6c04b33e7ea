# Builds and runs the consumer project against Ampliform, as `cmake -P`:
#
#   MODE=find_package      installs the build in BUILD_DIR into a fresh prefix,
#                          checks the installed tree, builds the consumer with
#                          find_package and, natively, with pkg-config too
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

if(MODE STREQUAL "find_package")
  run_step("install" "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_prefix}")
  # One include root: the public headers under include/ampliform/, the
  # forwarding header include/Ampliform.h; internal headers stay out.
  foreach(_header Ampliform.h ampliform/ampliform.h ampliform/os/os.h
                  ampliform/os/sim/sim_desktop.h ampliform/classlib/classes.h
                  ampliform/geometry/form_position.h ampliform/version.h)
    expect_file("${_prefix}/include/${_header}")
  endforeach()
  foreach(_header ampliform/core/scaling_math.h ampliform/core/ctrl_records.h
                  ampliform/geometry/placement.h ampliform/os/sim/sim_window.h
                  ampliform/classlib/form_lexer.h instance_registry.h control_walk.h)
    if(EXISTS "${_prefix}/include/${_header}")
      message(FATAL_ERROR "the internal header ${_header} was installed")
    endif()
  endforeach()
  find_installed(_config "${_prefix}" "AmpliformConfig.cmake")
  find_installed(_config_version "${_prefix}" "AmpliformConfigVersion.cmake")
  find_installed(_pc "${_prefix}" "ampliform.pc")
  find_installed(_static "${_prefix}" "*AmpliformPKD25.a")
  if(EXPECT_PREVIEW)
    find_installed(_preview "${_prefix}" "bin/ampliform-preview*")
  endif()
  # A cross toolchain searches packages only below its root path; the
  # package's own folder is taken as given.
  get_filename_component(_config_dir "${_config}" DIRECTORY)
  list(APPEND _configure "-DCMAKE_PREFIX_PATH=${_prefix}" "-DAmpliform_DIR=${_config_dir}")
elseif(MODE STREQUAL "add_subdirectory")
  list(APPEND _configure "-DAMPLIFORM_SOURCE_DIR=${SOURCE_DIR}")
else()
  message(FATAL_ERROR "run_consumer: MODE must be find_package or add_subdirectory, got '${MODE}'")
endif()

run_step("configure the consumer" ${_configure})
cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
run_step("build the consumer" "${CMAKE_COMMAND}" --build "${_build}" -j ${_jobs})

if(CROSSCOMPILING AND MODE STREQUAL "find_package")
  # The shared library's DLL is found next to the executable.
  file(GLOB _dlls "${_prefix}/bin/*.dll")
  file(COPY ${_dlls} DESTINATION "${_build}")
endif()
set(_exe_suffix "")
if(CROSSCOMPILING)
  set(_exe_suffix ".exe")
endif()
run_consumer("run the static consumer" "${_build}/consumer${_exe_suffix}")
run_consumer("run the shared consumer" "${_build}/consumer_shared${_exe_suffix}")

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
    run_step("pkg-config" "${_pkg_config}" --cflags --libs ampliform)
    separate_arguments(_pc_flags UNIX_COMMAND "${STEP_OUTPUT}")
    file(STRINGS "${_config_version}" _version_line REGEX "PACKAGE_VERSION \"")
    string(REGEX MATCH "\"([^\"]+)\"" _ "${_version_line}")
    separate_arguments(_extra UNIX_COMMAND "${CXX_FLAGS} ${EXE_LINKER_FLAGS}")
    run_step("build with pkg-config" "${CXX_COMPILER}" -std=c++20 ${_extra}
             "-I${SOURCE_DIR}/tests/consumer/project/own_headers"
             "-DEXPECTED_VERSION=\"${CMAKE_MATCH_1}\"" "${SOURCE_DIR}/tests/consumer/project/main.cpp"
             ${_pc_flags} -o "${WORK_DIR}/consumer_pkg_config")
    get_filename_component(_lib_dir "${_static}" DIRECTORY)
    set(ENV{LD_LIBRARY_PATH} "${_lib_dir}")
    run_consumer("run the pkg-config consumer" "${WORK_DIR}/consumer_pkg_config")
  endif()
endif()
