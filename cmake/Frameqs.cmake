# Drops from the list the files under the given sub-folders of the current source folder.
function(frameqs_exclude var)
  foreach(dir ${ARGN})
    list(FILTER ${var} EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# Precompiled headers (FRAMEQS_PCH): the Qt and standard headers most sources
# include, parsed once per target instead of once per source. Targets that see
# the widgets (FRAMEQS_WIDGETS) get the widget headers as well.
set(frameqs_pch_core <QString> <QStringList> <QVector> <QByteArray> <cmath> <cstdint>
    <vector> <functional> <algorithm> <memory>)
set(frameqs_pch_widgets ${frameqs_pch_core} <QWidget> <QPainter> <QApplication>)
set(frameqs_pch_tests ${frameqs_pch_widgets} <gtest/gtest.h> <gmock/gmock.h>)
function(frameqs_pch target kind)
  if(FRAMEQS_PCH)
    target_precompile_headers(${target} PRIVATE ${frameqs_pch_${kind}})
  endif()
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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES FRAMEQS_WIDGETS ${widgets})
endfunction()

# One test executable per tests/ folder (with RECURSE, its sub-folders too);
# every .cpp in it is a test source. RESET names the header and function that
# reset all shared state of the layers the executable links; the test main runs
# it before every test. Each executable also runs once with its tests shuffled,
# so no test depends on another's leftovers. EXCLUDE names sub-folders with executables of
# their own.
function(frameqs_tests name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;RESET;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    frameqs_exclude(srcs ${ARG_EXCLUDE})
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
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
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE FRAMEQS_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}.shuffled COMMAND ${name} --gtest_shuffle --gtest_brief=1)
  set_tests_properties(${name}.shuffled PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
