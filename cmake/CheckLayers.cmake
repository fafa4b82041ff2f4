# The layering check: every quoted #include of the project names a folder no higher than the including
# file's own. Run as a script:
#   cmake -DROOT=<tree> [-DLAYERS=<file>] -P CheckLayers.cmake
# LAYERS defaults to <tree>/cmake/layers.txt: the top-level folders, lowest first, one a line ('#' starts
# a comment). A file in <folder>/ or tests/<folder>/ may include "<folder>/..." or any folder listed
# before it; an include of a folder listed after it is an upward include. Code outside tests/ never
# includes "tests/...". Includes that name no listed folder (system headers, libraries) are not ours to
# check. Every offence is printed; the script fails when there is one.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: ROOT is not set")
endif()
if(NOT LAYERS)
  set(LAYERS ${ROOT}/cmake/layers.txt)
endif()
if(NOT EXISTS ${LAYERS})
  message(FATAL_ERROR "CheckLayers: no layer file at ${LAYERS}")
endif()

file(STRINGS ${LAYERS} layers REGEX "^[A-Za-z0-9_]")
set(rank 0)
foreach(layer ${layers})
  set(rank_of_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(offences 0)
set(files_checked 0)
foreach(layer ${layers})
  foreach(base ${layer} tests/${layer})
    if(NOT IS_DIRECTORY ${ROOT}/${base})
      continue()
    endif()
    file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${ROOT}
         ${ROOT}/${base}/*.h ${ROOT}/${base}/*.hpp ${ROOT}/${base}/*.cpp ${ROOT}/${base}/*.cc ${ROOT}/${base}/*.inl)
    foreach(source ${sources})
      math(EXPR files_checked "${files_checked} + 1")
      file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${includes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" path "${line}")
        string(REGEX MATCH "^[^/]+" top "${path}")
        if(top STREQUAL "tests" AND NOT base MATCHES "^tests/")
          message("CheckLayers: ${source} includes \"${path}\": code outside tests/ never includes the tests")
          math(EXPR offences "${offences} + 1")
        elseif(DEFINED rank_of_${top} AND rank_of_${top} GREATER rank_of_${layer})
          message("CheckLayers: ${source} includes \"${path}\": ${top} is above ${layer}")
          math(EXPR offences "${offences} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(offences GREATER 0)
  message("CheckLayers: ${offences} upward include(s) in ${files_checked} files")
  message(FATAL_ERROR "CheckLayers: failed")
endif()
message("CheckLayers: ${files_checked} files, no upward include")
