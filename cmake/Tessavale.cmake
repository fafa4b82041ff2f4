# Helpers shared by every folder's CMakeLists.

# Warnings are errors in our own code only.
function(tessavale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict on inlined std::string concatenation at -O2 and above, a known false
  # positive of that release (GCC bug 105651); the check stays on with other compilers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The engine keeps the host's names, where an audio source's public Start(delay) stands beside the
  # lifecycle's Start(); clang (the fuzz preset) warns on that by name, GCC does not.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -Wno-overloaded-virtual)
  endif()
endfunction()

# tessavale_library(<name> DIR <folder> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# One library per folder: every .cpp directly in <folder> (sub-folders declare their own). DEPS are the
# targets its headers include (its users get them too); PRIVATE_DEPS those only its sources use.
function(tessavale_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    tessavale_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# tessavale_test(<folder> [DEPS <targets...>])
# One test executable per top-level folder, from every .cpp below tests/<folder>.
function(tessavale_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE test_support ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(test_${folder} PRIVATE TESSAVALE_TEST_RESOURCES="${PROJECT_SOURCE_DIR}/tests/resources")
  tessavale_warnings(test_${folder})
  # GCC 12 at -O2 and above reports the strings of a table of test cases (an initializer list of aggregates
  # holding strings) as maybe uninitialized where the table is destroyed, though every element is fully
  # built: a false positive of that release. Such tables live in tests; the game and the engine keep the check.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(test_${folder} PRIVATE
                           $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-maybe-uninitialized>)
  endif()
  gtest_discover_tests(test_${folder} TEST_PREFIX "${folder}." DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TESSAVALE_RESOURCES=${TESSAVALE_RESOURCES_DIR}")
endfunction()

# tessavale_layers(<out-var>): the project's top-level folders, lowest layer first, from cmake/layers.txt
# (the one place that names their order).
function(tessavale_layers out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt lines REGEX "^[a-z]")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()
