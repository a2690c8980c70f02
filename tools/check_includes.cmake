cmake_minimum_required(VERSION 3.25)
# Checks that every project #include in the source tree looks only down the layers:
#   platform/core → shared/model → platform/ui → shared/ui → window folders → app.
# A window folder may include the layers below it and itself, never another window folder.
# Window folders are the top folders of `windows` (start, calc, …); a top folder with sub-folders
# (plan, lists) holds one window folder per sub-folder (plan/wall, lists/column), and its "common"
# sub-folder (lists/common) is the family's shared part, open to every window of the family.
# A window's model code (a "model" folder inside it, such as plan/wall/model or earthwork/model, or a folder of
# `logic_folders`) may include platform/core, shared/model and itself only, and only its own window
# includes it.
# Inside shared/model and shared/ui the folders are layered too, in the order of model_order and
# ui_order: a folder includes itself and the folders before it, never one after it, and a folder
# missing from its list is refused until it is given its place. A file directly in shared/model or
# shared/ui sits above all of its folders.
# The companion program cadpick is no part of Frameqs: its files include platform/core and
# cadpick only, its folders layered in the order of cadpick_order; platform/ui only from the
# folders of cadpick_ui (and main.cpp directly in cadpick), which draw and read the clipboard.
# Nothing outside cadpick includes it.
# Project headers are included with quotes: #include <plan/…> or <shared/…> is refused.
# Usage: cmake -DROOT=<src folder> -P check_includes.cmake
if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "ROOT not set")
endif()

set(windows start plan lists calc sheets tally print earthwork semiframe)
# Windows of one folder: their sub-folders (the drawing, …) are parts of the one window, not the
# windows of a family; their model folder stays model code.
set(single_windows earthwork semiframe)

# The folders of cadpick, lowest first: the drawing document; its geometry; the archive readers
# and writers; the drawing walk; the program's surface and clipboard. Those of cadpick_ui may
# include platform/ui.
set(cadpick_order doc geom files view app)
set(cadpick_ui app)

# Model code of a window in a folder not named "model": the calculations of the calc windows.
set(logic_folders calc/family calc/colcalc calc/calcstart calc/kisocalc calc/beamcalc calc/slabcalc calc/wallcalc calc/staircalc)
# The shared model code of a family of windows without widgets: open to the model code and the
# windows of its top folder (calc/family: every calculation and the calculation windows).
set(family_folders calc/family)

# The folders of shared/model, lowest first: run-wide state; numbers, texts and formulas;
# plan geometry; job files; grid; plan elements; the beam list; the slab list; the stair list; calculation geometry; area regions; calculation sheets; slits;
# rebar; the wall list; the openings list; the tally of the working sheets; drafting import; plan-command undo; the reset of all of it.
set(model_order state formula geom jobfiles grid elements beamlist slablist stairlist calcgeom regions sheets slits rebar walllist doorlist tally jwimport plancmd reset)

# The folders of shared/ui, lowest first: form services and shells; navigation between work steps
# (registries of windows, reached from every folder above); canvas drawing; grid drawing and picks;
# area-region drawing; element drawing; plan printing; sheet printing; sheet grids; the
# plan-command framework.
set(ui_order forms nav canvas grid regions elements planprint sheetprint sheetgrid plancmd)

# The area of a path relative to ROOT: "shared/model/geom/x.h" → "shared/model",
# "plan/wall/model/x.h" → "plan/wall/model", "plan/wall/x.h" → "plan/wall", "start/x.h" → "start".
function(area_of rel out)
  if(rel MATCHES "^(platform/core|platform/ui|shared/model|shared/ui|cadpick)/")
    set(a "${CMAKE_MATCH_1}")
  elseif(rel MATCHES "^([^/]+/([^/]+/)*model)/")
    set(a "${CMAKE_MATCH_1}")
  else()
    set(a "")
    foreach(logic ${logic_folders})
      if(rel MATCHES "^${logic}/")
        set(a "${logic}")
      endif()
    endforeach()
    if(a STREQUAL "")
      string(REGEX MATCH "^[^/]+" a "${rel}")
      if(a IN_LIST windows AND NOT a IN_LIST single_windows AND rel MATCHES "^[^/]+/([^/]+)/")
        set(a "${a}/${CMAKE_MATCH_1}")
      endif()
    endif()
  endif()
  set(${out} "${a}" PARENT_SCOPE)
endfunction()

function(is_model area out)
  if(area MATCHES "/model$" OR area IN_LIST logic_folders)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Whether files of `area` may include headers of `target` (both areas); layered folders inside
# shared/model and shared/ui are checked apart.
function(may_include area target out)
  set(yes FALSE)
  is_model("${area}" area_model)
  is_model("${target}" target_model)
  if(target STREQUAL area OR (area STREQUAL "app" AND NOT target STREQUAL "cadpick"))
    set(yes TRUE)
  elseif(area STREQUAL "cadpick")
    set(yes_list platform/core platform/ui)   # platform/ui: see cadpick_ui
  elseif(target STREQUAL "cadpick")
  elseif(area STREQUAL "platform/core")
  elseif(area STREQUAL "shared/model")
    set(yes_list platform/core)
  elseif(area STREQUAL "platform/ui")
    set(yes_list platform/core)
  elseif(area STREQUAL "shared/ui")
    set(yes_list platform/core shared/model platform/ui)
  elseif(area_model)
    set(yes_list platform/core shared/model)
    if(target IN_LIST family_folders AND NOT area IN_LIST family_folders)
      string(REGEX MATCH "^[^/]+" area_top "${area}")
      string(REGEX MATCH "^[^/]+" target_top "${target}")
      if(area_top STREQUAL target_top)
        set(yes TRUE)   # the family's shared model code
      endif()
    endif()
  else()
    set(yes_list platform/core shared/model platform/ui shared/ui)
    if(area MATCHES "^([^/]+)/")
      list(APPEND yes_list "${CMAKE_MATCH_1}/common")
    endif()
    if(target_model)
      get_filename_component(owner "${target}" DIRECTORY)
      if(owner STREQUAL area)
        set(yes TRUE)   # the window's own model code
      endif()
      if(target IN_LIST family_folders AND area MATCHES "^${owner}(/|$)")
        set(yes TRUE)   # the family's shared model code
      endif()
    endif()
  endif()
  if(target IN_LIST yes_list)
    set(yes TRUE)
  endif()
  set(${out} ${yes} PARENT_SCOPE)
endfunction()

# The folder of a path inside a layered area ("shared/ui/canvas/x.h" → "canvas") and its rank in
# the area's order: -1 for a folder not in it, above all folders for a file directly in the area.
function(layer_rank layer order rel folder_out rank_out)
  set(f "")
  set(r -2)   # not inside the layer
  if(rel MATCHES "^${layer}/([^/]+)/")
    set(f "${CMAKE_MATCH_1}")
    list(FIND order "${f}" r)
  elseif(rel MATCHES "^${layer}/")
    list(LENGTH order r)
  endif()
  set(${folder_out} "${f}" PARENT_SCOPE)
  set(${rank_out} ${r} PARENT_SCOPE)
endfunction()

# The cadpick folders from this rank on may include platform/ui.
list(GET cadpick_ui 0 first_ui)
list(FIND cadpick_order "${first_ui}" cadpick_rank_ui)

file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(bad 0)
foreach(rel ${files})
  area_of("${rel}" area)
  if(area STREQUAL "shared/model")
    set(order ${model_order})
  elseif(area STREQUAL "shared/ui")
    set(order ${ui_order})
  elseif(area STREQUAL "cadpick")
    set(order ${cadpick_order})
  else()
    set(order "")
  endif()
  if(order)
    layer_rank("${area}" "${order}" "${rel}" from_folder from_rank)
    if(from_rank EQUAL -1)
      message(SEND_ERROR "${rel}: ${area}/${from_folder} has no place in the ${area} folder order")
      math(EXPR bad "${bad} + 1")
    endif()
  endif()
  file(STRINGS ${ROOT}/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
      set(inc "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]+" top "${inc}")
      if(inc MATCHES "/" AND (top IN_LIST windows OR top MATCHES "^(platform|shared|app|cadpick)$"))
        message(SEND_ERROR "${rel}: includes <${inc}> (a project header is included with quotes)")
        math(EXPR bad "${bad} + 1")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(inc "${CMAKE_MATCH_1}")
    if(NOT inc MATCHES "/")
      continue()   # a header beside the file
    endif()
    string(REGEX MATCH "^[^/]+" top "${inc}")
    if(NOT top IN_LIST windows AND NOT inc MATCHES "^(platform|shared|cadpick)/")
      continue()   # not one of ours (generated or third-party)
    endif()
    area_of("${inc}" target)
    may_include("${area}" "${target}" ok)
    if(NOT ok)
      message(SEND_ERROR "${rel}: includes \"${inc}\" (${area} may not include ${target})")
      math(EXPR bad "${bad} + 1")
    elseif(area STREQUAL "cadpick" AND target STREQUAL "platform/ui" AND from_rank GREATER_EQUAL 0
        AND from_rank LESS ${cadpick_rank_ui})
      message(SEND_ERROR "${rel}: includes \"${inc}\" (cadpick/${from_folder} may not include platform/ui)")
      math(EXPR bad "${bad} + 1")
    elseif(order AND target STREQUAL area AND from_rank GREATER_EQUAL 0)
      layer_rank("${area}" "${order}" "${inc}" to_folder to_rank)
      if(to_rank GREATER from_rank)
        if(to_folder STREQUAL "")
          string(REGEX REPLACE "^${area}/" "" to_folder "${inc}")
        endif()
        message(SEND_ERROR "${rel}: includes \"${inc}\" (${area}/${from_folder} may not include ${area}/${to_folder}, which sits above it)")
        math(EXPR bad "${bad} + 1")
      endif()
    endif()
  endforeach()
endforeach()
if(bad GREATER 0)
  message(FATAL_ERROR "${bad} include(s) against the layer direction")
endif()
message(STATUS "includes follow the layers (${ROOT})")
