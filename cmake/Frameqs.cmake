# Drops from the list the files under the given sub-folders of the current source folder.
function(frameqs_exclude var)
  foreach(dir ${ARGN})
    list(FILTER ${var} EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# Precompiled headers (FRAMEQS_PCH): the Qt and standard headers most sources
# include, precompiled once per kind of target (core libraries, widget libraries,
# tests) in a holder target of the kind, which every target of the kind reuses.
# A holder links what the targets of its kind link, so that its header is compiled
# with their definitions and options (-Winvalid-pch with -Werror refuses a mismatch).
set(frameqs_pch_core <QString> <QStringList> <QVector> <QByteArray> <cmath> <cstdint>
    <vector> <functional> <algorithm> <memory> <array> <optional> <map> <utility>)
set(frameqs_pch_widgets ${frameqs_pch_core} <QWidget> <QPainter> <QApplication>)
set(frameqs_pch_tests ${frameqs_pch_widgets} <QDir> <QFile> <QTemporaryDir> <QCoreApplication>
    <gtest/gtest.h> <gmock/gmock.h>)
set(frameqs_pch_deps_core Qt6::Core)
set(frameqs_pch_deps_widgets Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
set(frameqs_pch_deps_tests ${frameqs_pch_deps_widgets} GTest::gtest GTest::gmock)
function(frameqs_pch target kind)
  if(NOT FRAMEQS_PCH)
    return()
  endif()
  set(holder frameqs_pch_${kind})
  if(NOT TARGET ${holder})
    set(src ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
    file(CONFIGURE OUTPUT ${src} CONTENT "// Compiles the precompiled header of the ${kind} targets.\n")
    add_library(${holder} STATIC ${src})
    set_target_properties(${holder} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${holder} PRIVATE ${frameqs_pch_deps_${kind}})
    if(kind STREQUAL "tests")
      frameqs_test_options(${holder})
    endif()
    target_precompile_headers(${holder} PRIVATE ${frameqs_pch_${kind}})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# Qt's meta-object compiler only for targets that need it: a target none of whose files
# declares a meta-object class (or includes a moc file) is built without the moc step and
# its empty generated source.
function(frameqs_automoc target)
  foreach(file ${ARGN})
    file(STRINGS ${file} meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include.*moc" LIMIT_COUNT 1)
    if(meta)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# True in `out` when one of `deps` is the widgets module or a library on it.
function(frameqs_sees_widgets out)
  set(result FALSE)
  foreach(dep ${ARGN})
    if(dep STREQUAL "Qt6::Widgets")
      set(result TRUE)
    elseif(TARGET ${dep} AND NOT dep MATCHES "::")
      get_target_property(w ${dep} FRAMEQS_WIDGETS)
      if(w)
        set(result TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A library per source folder: every .cpp/.h in the folder (and, with RECURSE,
# in its sub-folders) is compiled in. A folder without sources yet becomes an
# interface library, so dependents still link. EXCLUDE names sub-folders that are libraries
# of their own.
function(frameqs_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    frameqs_exclude(srcs ${ARG_EXCLUDE})
    frameqs_exclude(hdrs ${ARG_EXCLUDE})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  frameqs_sees_widgets(widgets ${ARG_DEPS})
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(widgets)
      frameqs_pch(${name} widgets)
    else()
      frameqs_pch(${name} core)
    endif()
    if(FRAMEQS_UNITY_LIBRARIES)
      frameqs_unity(${name} ${srcs})
    endif()
    frameqs_automoc(${name} ${srcs} ${hdrs})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES FRAMEQS_WIDGETS ${widgets})
endfunction()

# The compile options of test sources: the fixtures folder, and in place of the release
# build's -O3 under GCC -Og (the code under test keeps -O3; the test code compiles about a
# third faster than at -O1, and -Og still runs the flow analysis that -Wall's warnings of
# uninitialised use need). Under clang (the sanitizer build) -O0: clang folds constant
# math calls with the math library the tests run with, so no result moves.
function(frameqs_test_options target)
  target_compile_definitions(${target} PRIVATE FRAMEQS_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_compile_options(${target} PRIVATE
    $<$<CONFIG:Release>:$<IF:$<CXX_COMPILER_ID:Clang>,-O0,-Og>>)
  frameqs_no_fuzz_coverage(${target})
endfunction()

# In the fuzzing build, code that no fuzz target runs (the tests and their support) is
# compiled without the fuzzer's coverage probes (a fifth less compile time); the
# sanitizers stay on.
function(frameqs_no_fuzz_coverage target)
  if(FRAMEQS_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# Unity build of the libraries and the tests (FRAMEQS_UNITY): the sources of one folder
# compile FRAMEQS_UNITY_SIZE at a time as one translation unit, so headers, fixtures and
# the inline code they bring are compiled once per group instead of once per file (about
# half the compile time); only sources that open the same namespaces (using namespace)
# share a unit. A source whose file-local names would meet another's (the same name, or a
# name another file of its folder calls) compiles alone: it is listed in
# src/unity_apart.cmake or tests/unity_apart.cmake. Generated sources always compile alone.
option(FRAMEQS_UNITY "Sources of a folder compiled together" ON)
# Off, the library sources (src/) compile each on its own while the tests keep their groups: a
# source that leans on what another source of its group declares or includes fails to compile.
# The CI's sanitizer build is so configured, at little cost.
option(FRAMEQS_UNITY_LIBRARIES "With FRAMEQS_UNITY, the library sources too" ON)
set(FRAMEQS_UNITY_SIZE 8 CACHE STRING "Sources per unity group")
include(${PROJECT_SOURCE_DIR}/tests/unity_apart.cmake)
set(frameqs_unity_apart_tests ${frameqs_unity_apart})
include(${PROJECT_SOURCE_DIR}/src/unity_apart.cmake)
list(APPEND frameqs_unity_apart ${frameqs_unity_apart_tests})
function(frameqs_unity target)
  if(NOT FRAMEQS_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # A test fixture in an anonymous namespace is right in a source file; GCC warns of it
  # in every source a unity file includes, as if each were a header.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  foreach(src ${ARGN})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(FIND "${src}" "${PROJECT_BINARY_DIR}/" generated)
    if(generated EQUAL 0 OR rel IN_LIST frameqs_unity_apart)
      continue()
    endif()
    # Sources that open other namespaces are kept apart from each other.
    file(STRINGS ${src} usings REGEX "^[ \t]*using namespace [A-Za-z0-9_:]+;")
    list(TRANSFORM usings STRIP)
    list(REMOVE_DUPLICATES usings)
    list(SORT usings)
    string(MD5 opened "${usings}")
    string(SUBSTRING ${opened} 0 6 opened)
    get_filename_component(dir ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}_${opened}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR group "${count_${key}} / ${FRAMEQS_UNITY_SIZE}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties(${src} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP ${key}_${group})
  endforeach()
endfunction()

# One test executable per tests/ folder (with RECURSE, its sub-folders too);
# every .cpp in it is a test source. RESET names the header and function that
# reset all shared state of the layers the executable links; the test main runs
# it before every test. Each executable also runs its tests shuffled (see
# frameqs_shuffled_runs), so no test depends on another's leftovers. EXCLUDE names sub-folders with executables of
# their own.
function(frameqs_tests name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;RESET;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    frameqs_exclude(srcs ${ARG_EXCLUDE})
    frameqs_exclude(hdrs ${ARG_EXCLUDE})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(NOT srcs)
    return()
  endif()
  if(ARG_RESET)
    list(GET ARG_RESET 0 reset_header)
    list(GET ARG_RESET 1 reset_function)
    set(reset_src ${CMAKE_CURRENT_BINARY_DIR}/${name}_state_reset.cpp)
    file(CONFIGURE OUTPUT ${reset_src} CONTENT
"#include \"${reset_header}\"
#include \"support/test_support.h\"
namespace {
const bool registered = (testsupport::setStateReset(&${reset_function}), true);
}
")
    list(APPEND srcs ${reset_src})
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  frameqs_pch(${name} tests)
  frameqs_unity(${name} ${srcs})
  frameqs_automoc(${name} ${srcs} ${hdrs})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  frameqs_test_options(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  frameqs_shuffled_runs(${name} ${srcs})
endfunction()

# The shuffled runs of a test executable: its tests split by GoogleTest sharding into
# one run per FRAMEQS_SHUFFLE_SOURCES test sources (every test in exactly one run,
# shuffled among the others of its run), so that the runs of a large executable go
# side by side and none holds up the end of ctest. A single run is <name>.shuffled,
# several are <name>.shuffled.<i>.
set(FRAMEQS_SHUFFLE_SOURCES 10 CACHE STRING "Test sources per shuffled run of a test executable")
function(frameqs_shuffled_runs name)
  list(LENGTH ARGN sources)
  math(EXPR runs "(${sources} + ${FRAMEQS_SHUFFLE_SOURCES} - 1) / ${FRAMEQS_SHUFFLE_SOURCES}")
  if(runs LESS_EQUAL 1)
    add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_brief=1)
    set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      COST ${sources})
    return()
  endif()
  math(EXPR last "${runs} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}.shuffled.${i} COMMAND ${name} --gtest_shuffle --gtest_brief=1)
    set_tests_properties(${name}.shuffled.${i} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${runs};GTEST_SHARD_INDEX=${i}"
      COST ${FRAMEQS_SHUFFLE_SOURCES})
  endforeach()
endfunction()
