# The layering checker's own test, on two small trees: "planted" holds three planted offences (an upward
# include in a layer, one in a layer's tests, and code reaching into the test harness) among clean files;
# "clean" holds only the clean files. Run as: cmake -DCHECKER=<CheckLayers.cmake> -DTREES=<dir> -DCASE=<case> -P
cmake_minimum_required(VERSION 3.25)

function(run_checker tree result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREES}/${tree} -P ${CHECKER}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "planted")
  run_checker(planted result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "the checker passed a tree with planted upward includes:\n${output}")
  endif()
  foreach(expected
      "low/Planted.cpp includes \"high/Top.h\": high is above low"
      "tests/low/LowTest.cpp includes \"mid/Thing.h\": mid is above low"
      "mid/UsesTheHarness.cpp includes \"tests/support/Harness.h\": code outside tests/ never includes the tests"
      "3 upward include(s) in 7 files")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the checker did not report: ${expected}\nIt said:\n${output}")
    endif()
  endforeach()
  foreach(clean "low/Base.h includes" "mid/Thing.h includes" "high/Top.h includes" "Harness.h includes")
    string(FIND "${output}" "${clean}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "the checker reported a clean include (${clean}):\n${output}")
    endif()
  endforeach()
elseif(CASE STREQUAL "clean")
  run_checker(clean result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the checker failed a tree that includes only downward:\n${output}")
  endif()
  string(FIND "${output}" "4 files, no upward include" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the checker did not read the whole clean tree:\n${output}")
  endif()
else()
  message(FATAL_ERROR "unknown case '${CASE}'")
endif()
