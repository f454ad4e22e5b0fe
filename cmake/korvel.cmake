# Build helpers shared by every subsystem folder.
#
# The suite has two layers: core libraries (numbers, tables, checks, files,
# layout) that are plain C++, and window libraries on Qt. A core library may
# depend only on other core libraries; korvel_check_core_purity() stops the
# configure step when a core target reaches Qt by any road, and when a core
# source includes a Qt header.

set(KORVEL_WARNINGS -Wall -Wextra -Wpedantic)
# Warnings stop the build only where asked (KORVEL_WERROR, which the test
# script and so CI turn on): a user's newer compiler brings new warnings, and
# they must not keep anyone from building the programs.
if(KORVEL_WERROR)
  list(APPEND KORVEL_WARNINGS -Werror -Wno-error=deprecated-declarations)
endif()
# Results must not move with fused multiply-add contraction.
set(KORVEL_FP_FLAGS -ffp-contract=off)

function(korvel_compile_options target)
  target_compile_options(${target} PRIVATE ${KORVEL_WARNINGS} ${KORVEL_FP_FLAGS})
  if(KORVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

set_property(GLOBAL PROPERTY KORVEL_CORE_TARGETS "")

# korvel_core_library(name SOURCES ... [DEPENDS core targets...])
function(korvel_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES KORVEL_CORE TRUE AUTOMOC OFF)
  korvel_compile_options(${name})
  set_property(GLOBAL APPEND PROPERTY KORVEL_CORE_TARGETS ${name})
endfunction()

# korvel_ui_library(name SOURCES ... [DEPENDS ...]) - a window library on Qt.
function(korvel_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport)
  korvel_compile_options(${name})
endfunction()

# korvel_programs builds what is shipped and nothing more: every program of
# korvel_program(), without the tests and benchmarks. The tables and help
# pages need no build step: the configure copies them into bin/, and any
# build configures again when one of them has changed.
add_custom_target(korvel_programs)

# korvel_program(name SOURCES ... DEPENDS ...) - one shipped program.
function(korvel_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  korvel_compile_options(${name})
  add_dependencies(korvel_programs ${name})
endfunction()

# korvel_test(name SOURCES ... DEPENDS ... [GUI]) - a GoogleTest executable.
# GUI tests run with the offscreen Qt platform.
function(korvel_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  if(NOT ARG_GUI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  korvel_compile_options(${name})
  if(ARG_GUI)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${KORVEL_BIN_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${KORVEL_BIN_DIR} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# korvel_benchmark(name SOURCES ... DEPENDS ...) - built, never run as a test.
function(korvel_benchmark name)
  if(NOT KORVEL_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  korvel_compile_options(${name})
endfunction()

function(_korvel_walk_links target root visited_var)
  set(visited ${${visited_var}})
  if(target IN_LIST visited)
    return()
  endif()
  list(APPEND visited ${target})
  set(${visited_var} ${visited} PARENT_SCOPE)
  if(target MATCHES "^Qt[0-9]*::" OR target MATCHES "^Qt[0-9]")
    message(FATAL_ERROR "Core library ${root} reaches the Qt target ${target}; core code must stay free of Qt.")
  endif()
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(is_core ${target} KORVEL_CORE)
  if(NOT is_core)
    message(FATAL_ERROR "Core library ${root} depends on ${target}, which is not a core library.")
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(dep IN LISTS links)
      _korvel_walk_links(${dep} ${root} visited)
    endforeach()
  endif()
  set(${visited_var} ${visited} PARENT_SCOPE)
endfunction()

function(korvel_check_core_purity)
  get_property(cores GLOBAL PROPERTY KORVEL_CORE_TARGETS)
  foreach(core IN LISTS cores)
    set(visited "")
    _korvel_walk_links(${core} ${core} visited)
    get_target_property(srcs ${core} SOURCES)
    get_target_property(srcdir ${core} SOURCE_DIR)
    foreach(src IN LISTS srcs)
      if(NOT IS_ABSOLUTE ${src})
        set(src ${srcdir}/${src})
      endif()
      get_filename_component(dir ${src} DIRECTORY)
      file(GLOB headers ${dir}/*.h)
      foreach(f IN LISTS src headers)
        if(EXISTS ${f})
          file(STRINGS ${f} qtincludes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
          if(qtincludes)
            message(FATAL_ERROR "Core file ${f} includes a Qt header: ${qtincludes}")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

# korvel_help(program FOLDER) - ships a calculator's help pages: every file
# of FOLDER (HTML pages, style sheets, pictures) is copied to
# bin/<program>-help/, where the help viewer finds them beside the program.
# The contents page is index.html.
function(korvel_help program folder)
  file(GLOB pages RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*)
  foreach(page IN LISTS pages)
    configure_file(${folder}/${page} ${KORVEL_BIN_DIR}/${program}-help/${page} COPYONLY)
  endforeach()
endfunction()
