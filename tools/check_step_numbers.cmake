cmake_minimum_required(VERSION 3.25)
# Checks that no window names a work step by its number: the windows reach a step, compare the
# progress, the re-edit step, the board step or the grid-line return code, and write a resume
# code only through qrt95::WorkStep and its table (shared/model/state/work_step.h).
# Refused in the window folders (comments left out):
#   - a call of the navigation or resume functions with a number as its step,
#     e.g. handOverToStep(4, this), suspendPlanWindow(*this, 3, floor), makeResumeCode(12, …);
#   - SinkouStep, EntryWork, BoardWork or ReturnWork (or a variable entryWork …) compared with or
#     set to a number other than 0;
#   - a resume code written out ("02*00+000");
#   - a step constant of its own (constexpr int kStepBeam = 7).
# It catches the usual ways of writing a step number, not every one: a step number held in a
# variable of another name passes.
# Usage: cmake -DROOT=<src folder> -P check_step_numbers.cmake
if(ROOT)
  get_filename_component(ROOT "${ROOT}" ABSOLUTE)
endif()
if(NOT ROOT)
  message(FATAL_ERROR "ROOT not set")
endif()

set(windows start plan lists calc sheets tally print earthwork semiframe cadpick)

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(calls "(registerStepWindow|registerCalcWindow|handOverToStep|openStepWindow|hasStepWindow|openCalcWindow|hasCalcWindow|stepMissingText|stepWindowOrReport|stepWindowName|stepTitle|suspendPlanWindow|handOverToGridEdit|makeResumeCode|OpenStepOrReturn|listMember|isResumeStep)")
set(fields "([Ss]inkouStep|[Ee]ntryWork|[Bb]oardWork|[Rr]eturnWork)")
set(ops "(==|!=|<=|>=|<|>|=)")
set(patterns
  "${calls}[ \t]*\\([ \t]*(\\*${id}[ \t]*,[ \t]*)?[0-9]+[ \t]*[,)]"
  "${fields}[ \t]*${ops}[ \t]*([1-9]|0[0-9])"
  "[^A-Za-z0-9_.]([1-9][0-9]*)[ \t]*(==|!=|<=|>=|<|>)[ \t]*[A-Za-z_().]*${fields}"
  "\"[0-9][0-9]\\*[0-9][0-9]\\+"
  "(^|[^A-Za-z0-9_])k[A-Za-z0-9_]*Step[A-Za-z0-9_]*[ \t]*=[ \t]*[1-9]")

set(bad 0)
foreach(window ${windows})
  if(NOT IS_DIRECTORY ${ROOT}/${window})
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${window}/*.h ${ROOT}/${window}/*.cpp)
  foreach(rel ${files})
    file(STRINGS ${ROOT}/${rel} lines)
    set(n 0)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "//.*$" "" code "${line}")
      foreach(p ${patterns})
        if(code MATCHES "${p}")
          message(SEND_ERROR "${rel}: names a work step by number: ${CMAKE_MATCH_0}")
          math(EXPR bad "${bad} + 1")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(bad GREATER 0)
  message(FATAL_ERROR "${bad} step number(s) in the windows")
endif()
message(STATUS "the windows name their work steps (${ROOT})")
