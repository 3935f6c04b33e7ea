# Builds and runs the consumer project against Ampliform, as `cmake -P`:
#
#   MODE=find_package      installs the build in BUILD_DIR into a fresh prefix,
#                          and beside it a build of the other kind (shared when
#                          BUILD_DIR's is static, MAIN_SHARED), checks the
#                          installed tree and the shared library's symbols,
#                          builds the consumer with find_package against each
#                          kind and with pkg-config as the README says
#                          (natively; in a cross build with the plain
#                          x86_64-w64-mingw32-g++, against a static-only
#                          prefix and the one holding both kinds), and checks
#                          the DPI manifest and toolchain file beside the
#                          package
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

# A Windows executable carries the per-monitor DPI manifest that
# ampliform_add_dpi_manifest embedded (the resource holds the file's text).
function(expect_dpi_manifest exe)
  if(NOT CROSSCOMPILING)
    return()
  endif()
  file(STRINGS "${exe}" _found REGEX "<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>")
  if(NOT _found)
    message(FATAL_ERROR "${exe} carries no per-monitor DPI manifest")
  endif()
  message(STATUS "the DPI manifest is embedded in ${exe}")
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
      # What the library means to export: the classes, functions and data
      # of its own namespace, with their type information, tables and thunks.
      # Template instantiations are not counted (the standard library's over
      # the library's types, and its own helper templates): an unoptimised
      # build keeps them out of line where an optimised one inlines them, so
      # the count is the same for every build type (Debug, Release, none,
      # a sanitizer's) within a few symbols.
      # (Each line between two newlines of its own, so that every match
      # keeps the next line's; brackets, as in operator[], out of the list.)
      string(REPLACE "\n" "\n\n" _listing "\n${STEP_OUTPUT}\n")
      string(REGEX REPLACE "[][;]" "_" _listing "${_listing}")
      string(REGEX MATCHALL
             "\n[0-9a-fA-F]+ [A-Za-z] ((typeinfo|typeinfo name|vtable|VTT|guard variable) for |(non-)?virtual thunk to )?ampliform::[^<(\n]*[(\n]"
             _own "${_listing}")
      list(LENGTH _own _exported)
      string(REGEX MATCHALL "\n" _lines "${STEP_OUTPUT}")
      list(LENGTH _lines _all)
      message(STATUS "the shared library exports ${_exported} symbols of its own (${_all} in all)")
      # The form file document model (ampliform::formats), the reading of any
      # designer's form file, and the standard, common and extra control
      # classes (35 classes with their published properties' accessors) with
      # the controls' layout values: about 1050.
      if(_exported GREATER 1200)
        message(FATAL_ERROR "the shared library exports ${_exported} symbols of its own (at most 1200)")
      endif()
      if(_exported LESS 100)
        message(FATAL_ERROR "the shared library exports ${_exported} symbols of its own: "
                            "the public interface is missing")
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
  # Beside the package: the DPI manifest with the function that embeds it,
  # and the toolchain file of the cross build.
  get_filename_component(_package_dir "${_config}" DIRECTORY)
  foreach(_file AmpliformManifest.cmake ampliform.manifest ampliform-manifest.rc.in
                toolchain-mingw-w64.cmake)
    expect_file("${_package_dir}/${_file}")
  endforeach()
  set(_installed_toolchain "${_package_dir}/toolchain-mingw-w64.cmake")
  if(CROSSCOMPILING AND TOOLCHAIN_FILE)
    # A cross build takes the installed toolchain file, which finds the
    # package in the prefix it lies in: no CMAKE_PREFIX_PATH.
    list(TRANSFORM _configure REPLACE "^-DCMAKE_TOOLCHAIN_FILE=.*$"
         "-DCMAKE_TOOLCHAIN_FILE=${_installed_toolchain}")
  else()
    # As the README says: the prefix alone.
    list(APPEND _configure "-DCMAKE_PREFIX_PATH=${_prefix}")
  endif()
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
    expect_dpi_manifest("${_kind_build}/consumer${_exe_suffix}")
    run_consumer("run the consumer (${_kind})" "${_kind_build}/consumer${_exe_suffix}")
    foreach(_exit exit_globals exit_globals_sim)
      run_consumer("exit with globals (${_exit}, ${_kind})" "${_kind_build}/${_exit}${_exe_suffix}")
    endforeach()
    if(CROSSCOMPILING)
      run_consumer("the headers under the program's settings (${_kind})"
                   "${_kind_build}/header_settings_run${_exe_suffix}")
    endif()
  endforeach()
else()
  run_step("configure the consumer" ${_configure})
  run_step("build the consumer" "${CMAKE_COMMAND}" --build "${_build}" -j ${_jobs})
  expect_dpi_manifest("${_build}/consumer${_exe_suffix}")
  run_consumer("run the consumer" "${_build}/consumer${_exe_suffix}")
  foreach(_exit exit_globals exit_globals_sim)
    run_consumer("exit with globals (${_exit})" "${_build}/${_exit}${_exe_suffix}")
  endforeach()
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

if(MODE STREQUAL "find_package" AND CROSSCOMPILING)
  # pkg-config with the MinGW compiler a Debian system calls by its plain name
  # (the win32 thread model), exactly as the README prints it:
  #   x86_64-w64-mingw32-g++ -std=c++20 app.cpp $(pkg-config --cflags --libs ampliform)
  # against a prefix holding the static library alone and against the one
  # holding both kinds (the DLL's import library is taken). The programs run
  # under Wine with the compiler's runtime DLLs on WINEPATH, the DLL beside
  # the program, and, linked with -static, with no runtime DLL at all.
  find_program(_pkg_config pkg-config)
  find_program(_mingw_cxx x86_64-w64-mingw32-g++)
  if(NOT _pkg_config OR NOT _mingw_cxx)
    message(STATUS "pkg-config with MinGW: no pkg-config or x86_64-w64-mingw32-g++, not tried")
  else()
    if(MAIN_SHARED)
      set(_static_build "${_other}")
    else()
      set(_static_build "${BUILD_DIR}")
    endif()
    set(_static_prefix "${WORK_DIR}/prefix-static")
    run_step("install the static library alone" "${CMAKE_COMMAND}" --install "${_static_build}"
             --prefix "${_static_prefix}")
    # The folders of the compiler's runtime DLLs (libstdc++, libgcc_s, and
    # winpthread), as the README has them on WINEPATH.
    set(_runtime_dirs "")
    foreach(_dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
      run_step("find ${_dll}" "${_mingw_cxx}" -print-file-name=${_dll})
      string(STRIP "${STEP_OUTPUT}" _dll_path)
      if(NOT IS_ABSOLUTE "${_dll_path}" OR NOT EXISTS "${_dll_path}")
        message(FATAL_ERROR "${_mingw_cxx} has no ${_dll}")
      endif()
      get_filename_component(_dll_dir "${_dll_path}" DIRECTORY)
      cmake_path(NORMAL_PATH _dll_dir)
      list(APPEND _runtime_dirs "${_dll_dir}")
    endforeach()
    list(REMOVE_DUPLICATES _runtime_dirs)
    file(STRINGS "${_config_version}" _version_line REGEX "PACKAGE_VERSION \"")
    string(REGEX MATCH "\"([^\"]+)\"" _ "${_version_line}")
    set(_version "${CMAKE_MATCH_1}")

    # static: the static library alone, the runtime DLLs on WINEPATH;
    # static-linked: the same with -static, nothing on WINEPATH;
    # both: the DLL beside the program, the runtime DLLs on WINEPATH.
    foreach(_case static static-linked both)
      if(_case STREQUAL "both")
        set(_case_prefix "${_prefix}")
      else()
        set(_case_prefix "${_static_prefix}")
      endif()
      find_installed(_case_pc "${_case_prefix}" "ampliform.pc")
      get_filename_component(_pc_dir "${_case_pc}" DIRECTORY)
      set(ENV{PKG_CONFIG_LIBDIR} "${_pc_dir}")
      set(ENV{PKG_CONFIG_PATH} "")
      run_step("pkg-config (${_case})" "${_pkg_config}" --cflags --libs ampliform)
      separate_arguments(_pc_flags UNIX_COMMAND "${STEP_OUTPUT}")
      set(_link_static "")
      if(_case STREQUAL "static-linked")
        set(_link_static -static)
      endif()
      set(_case_dir "${WORK_DIR}/pkg-config-${_case}")
      file(MAKE_DIRECTORY "${_case_dir}")
      run_step("build with pkg-config and ${_mingw_cxx} (${_case})" "${_mingw_cxx}" -std=c++20
               "-I${SOURCE_DIR}/tests/consumer/project/own_headers"
               "-DEXPECTED_VERSION=\"${_version}\"" "${SOURCE_DIR}/tests/consumer/project/main.cpp"
               ${_pc_flags} ${_link_static} -o "${_case_dir}/consumer.exe")
      if(_case STREQUAL "both")
        file(COPY "${_shared}" DESTINATION "${_case_dir}")
      endif()
      if(_case STREQUAL "static-linked")
        unset(ENV{WINEPATH})
      else()
        set(ENV{WINEPATH} "${_runtime_dirs}")
      endif()
      run_consumer("run the pkg-config consumer (${_case})" "${_case_dir}/consumer.exe")
      unset(ENV{WINEPATH})
    endforeach()
    unset(ENV{PKG_CONFIG_LIBDIR})
  endif()
endif()
