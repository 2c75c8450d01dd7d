# Helpers that keep each module's CMakeLists.txt to one call.

# veltrane_library(NAME [DEPS target...])
# A static library from every .cpp in the current folder. DEPS are the libraries it may
# include from, and they alone: a library is seen only by itself and by the libraries that
# link it, its headers reached through a folder of its own in the build holding a link named
# like the folder ("kit/app/ofwindow.h", "scene/scene.h", "scenes/opponents/opponent.h"), so
# an include against the dependency arrows does not compile.
function(veltrane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/source ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\.")
    # The kit: its headers are included as "kit/<folder>/<file>.h".
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  veltrane_include_view(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
  target_include_directories(${name} PUBLIC ${PROJECT_BINARY_DIR}/include/${name})
  set_property(GLOBAL APPEND PROPERTY VELTRANE_LIBRARIES ${name})
endfunction()

# veltrane_include_view(NAME PATH LINK): in the include folder of NAME in the build, a link
# LINK (a path inside it) to PATH in the sources.
function(veltrane_include_view name path link)
  set(view ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${view}/${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${path} ${view}/${link} SYMBOLIC)
endfunction()

# veltrane_test(NAME [NEEDS_DATA] [NEEDS_GAME] [DEPS target...] [PROPERTIES name value...])
# A GoogleTest executable from every .cpp in the current folder; each test case
# becomes a ctest entry. NEEDS_DATA builds the game data first, NEEDS_GAME the
# veltrane binary; PROPERTIES are given to every ctest entry (labels, fixtures).
function(veltrane_test name)
  cmake_parse_arguments(ARG "NEEDS_DATA;NEEDS_GAME" "" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/source ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_temporaryfolder GTest::gmock GTest::gtest
    GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VELTRANE_DATA_DIR="${PROJECT_BINARY_DIR}/data"
    VELTRANE_BINARY="$<TARGET_FILE:veltrane>"
    VELTRANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_NEEDS_DATA)
    add_dependencies(${name} game_data)
  endif()
  if(ARG_NEEDS_GAME)
    add_dependencies(${name} veltrane game_data)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" TIMEOUT 600 ${ARG_PROPERTIES})
endfunction()

# veltrane_bench(NAME [DEPS target...]): a Google Benchmark program from the current folder.
function(veltrane_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/source)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE VELTRANE_DATA_DIR="${PROJECT_BINARY_DIR}/data")
endfunction()

# Adds every immediate subfolder of DIR that holds a CMakeLists.txt.
function(veltrane_add_subfolders dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
