cmake_minimum_required(VERSION 3.25)
# Checks that every #include "…" in the source tree looks only down the layers:
#   platform/core → shared/model → platform/ui → shared/ui → window folders → app.
# A window folder (start, plan, lists, …) may include the layers below it and
# itself, never another window folder. Inside shared/model the folders are layered too, in
# the order of model_order: a folder includes itself and the folders before it, never one
# after it, and a folder missing from the list is refused until it is given its place.
# A "model" folder inside a window folder (plan/wall/model) is model code: it may include
# platform/core, shared/model and itself only.
# Usage: cmake -DROOT=<src folder> -P check_includes.cmake
if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "ROOT not set")
endif()

set(windows start plan lists calc sheets tally print earthwork semiframe cadpick)

# The folders of shared/model, lowest first: run-wide state; numbers, texts and formulas;
# plan geometry; job files; grid; plan elements; calculation geometry; area regions; calculation sheets; slits;
# rebar; drafting import; plan-command undo; the reset of all of it.
set(model_order state formula geom jobfiles grid elements calcgeom regions sheets slits rebar jwimport plancmd reset)

# Folders (first path parts) that the given source folder may include.
function(allowed_for area out)
  if(area STREQUAL "platform/core")
    set(ok platform/core)
  elseif(area STREQUAL "shared/model")
    set(ok platform/core shared/model)
  elseif(area STREQUAL "platform/ui")
    set(ok platform/core platform/ui)
  elseif(area STREQUAL "shared/ui")
    set(ok platform/core shared/model platform/ui shared/ui)
  elseif(area STREQUAL "app")
    set(ok ALL)
  elseif(area MATCHES "/model$")
    set(ok platform/core shared/model ${area})
  else()
    set(ok platform/core shared/model platform/ui shared/ui ${area})
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

# The model folder of a path relative to ROOT ("shared/model/geom/x.h" → "geom"); empty outside
# shared/model or for a file directly in it.
function(model_folder_of rel out)
  set(f "")
  if(rel MATCHES "^shared/model/([^/]+)/")
    set(f "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${f}" PARENT_SCOPE)
endfunction()

# The area of a path relative to ROOT ("shared/model/geom/x.h" → "shared/model",
# "plan/wall/model/x.h" → "plan/wall/model").
function(area_of rel out)
  string(REGEX MATCH "^(platform/core|platform/ui|shared/model|shared/ui|[^/]+/([^/]+/)*model/|[^/]+)" a "${rel}")
  string(REGEX REPLACE "/$" "" a "${a}")
  set(${out} "${a}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(bad 0)
foreach(rel ${files})
  area_of("${rel}" area)
  allowed_for("${area}" ok)
  if(ok STREQUAL "ALL")
    continue()
  endif()
  model_folder_of("${rel}" from_folder)
  if(NOT from_folder STREQUAL "")
    list(FIND model_order "${from_folder}" from_rank)
    if(from_rank LESS 0)
      message(SEND_ERROR "${rel}: shared/model/${from_folder} has no place in the model folder order")
      math(EXPR bad "${bad} + 1")
    endif()
  endif()
  file(STRINGS ${ROOT}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    if(NOT inc MATCHES "/")
      continue()   # a header beside the file
    endif()
    area_of("${inc}" target)
    string(REGEX MATCH "^[^/]+" top "${target}")
    if(NOT top IN_LIST windows AND NOT target MATCHES "^(platform|shared)/")
      continue()   # not one of ours (generated or third-party)
    endif()
    if(target MATCHES "^${area}/")
      continue()   # a window folder's own model part
    endif()
    if(NOT target IN_LIST ok)
      message(SEND_ERROR "${rel}: includes \"${inc}\" (${area} may not include ${target})")
      math(EXPR bad "${bad} + 1")
    elseif(area STREQUAL "shared/model" AND NOT from_folder STREQUAL "")
      model_folder_of("${inc}" to_folder)
      list(FIND model_order "${to_folder}" to_rank)
      if(from_rank GREATER_EQUAL 0 AND to_rank GREATER from_rank)
        message(SEND_ERROR "${rel}: includes \"${inc}\" (shared/model/${from_folder} may not include shared/model/${to_folder}, which sits above it)")
        math(EXPR bad "${bad} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(bad GREATER 0)
  message(FATAL_ERROR "${bad} include(s) against the layer direction")
endif()
message(STATUS "includes follow the layers (${ROOT})")
