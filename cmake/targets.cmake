# The libraries and the game executable. Dependencies point down only:
# app -> battle -> store -> platform.

# A library whose folder holds no source yet is an interface target, so the
# dependency graph stays the same while the tree fills in.
function(ormgard_library name)
  cmake_parse_arguments(arg "" "" "DIRS;DEPS" ${ARGN})
  ormgard_sources(sources ${arg_DIRS})
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_DEPS})
  endif()
endfunction()

ormgard_library(ormgard_platform DIRS platform)
# Presentation maths for the engine layer; the battle simulation keeps its own.
find_package(glm REQUIRED)
target_link_libraries(ormgard_platform PUBLIC glm::glm)
ormgard_library(ormgard_store DIRS store DEPS ormgard_platform)
ormgard_library(ormgard_battle DIRS battle DEPS ormgard_store ormgard_platform)

if(ORMGARD_SIM_ONLY)
  return()
endif()

ormgard_library(ormgard_app DIRS app DEPS ormgard_battle ormgard_platform)

add_executable(ormgard app/main.cpp)
target_link_libraries(ormgard PRIVATE ormgard_app)
