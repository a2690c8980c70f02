cmake_minimum_required(VERSION 3.25)
# Runs each Python tree check from a copy of tools/ as a fresh clone's test run does (bytecode
# writing not turned off by the environment) and fails when a run leaves a file beside them.
# Usage: cmake -DPYTHON=<python3> -DTOOLS=<tools folder> -DTREE=<a tree to check> -DWORK=<folder> -P …
foreach(var PYTHON TOOLS TREE WORK)
  if(NOT ${var})
    message(FATAL_ERROR "${var} not set")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(GLOB checks "${TOOLS}/*.py")
file(COPY ${checks} DESTINATION "${WORK}")
file(GLOB before RELATIVE "${WORK}" "${WORK}/*")
foreach(check check_doc_names.py check_want_texts.py check_box_keys.py check_number_readings.py)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PYTHONDONTWRITEBYTECODE
                    "${PYTHON}" "${WORK}/${check}" "${TREE}"
                  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc MATCHES "^[01]$")
    message(FATAL_ERROR "${check} did not run (${rc}): ${err}")
  endif()
endforeach()
file(GLOB after RELATIVE "${WORK}" "${WORK}/*")
if(NOT after STREQUAL before)
  list(REMOVE_ITEM after ${before})
  message(FATAL_ERROR "the checks left ${after} in their folder")
endif()
