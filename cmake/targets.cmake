# The libraries and the game executable. Dependencies point down only:
#   app, online -> battle (control -> render -> session) -> content -> battle sim -> core
#   battle, app -> profile (the stored profile's keys) -> prefs -> core
#   the media modules of platform/ -> core
# The battle simulation links no media library, so its tests and the second-compiler
# build never need SDL2, EGL or GL.

# A library whose folders hold no source yet is an interface target, so the
# dependency graph stays the same while the tree fills in.
# EXCLUDE leaves out the sources whose path matches a regular expression: a folder
# that another library takes.
function(ormgard_library name)
  cmake_parse_arguments(arg "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  ormgard_sources(sources ${arg_DIRS})
  list(FILTER sources EXCLUDE REGEX "/(app|servers/[a-z]+)/main\\.cpp$")
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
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

# Objects, scenes, the loop, routines, content, random numbers, logging.
# Presentation maths for the engine layer comes from GLM; the battle simulation keeps its own.
find_package(glm REQUIRED)
ormgard_library(ormgard_core DIRS platform/core platform/content DEPS glm::glm)
# Stored preferences and the data directories; the simulation links none of it.
ormgard_library(ormgard_prefs DIRS platform/prefs DEPS ormgard_core)
ormgard_library(ormgard_sim DIRS battle/sim DEPS ormgard_core)
ormgard_library(ormgard_profile DIRS profile DEPS ormgard_prefs ormgard_sim)
# Every simulation quantity is a binary32 float: a silent widening to double or a narrowing
# back would compute other bits than a peer built another way.
target_compile_options(ormgard_sim PRIVATE -Wdouble-promotion -Wfloat-conversion -Werror)
# The battle's hot loops call small functions across files: link-time optimisation inlines
# them in Release builds. It changes no result (no contraction, no reassociation).
include(CheckIPOSupported)
check_ipo_supported(RESULT sim_ipo LANGUAGES CXX)
if(sim_ipo)
  set_property(TARGET ormgard_sim PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE TRUE)
endif()
# Debug and test builds stop at the first tick run in another floating-point environment.
target_compile_definitions(ormgard_sim PRIVATE
  $<$<OR:$<CONFIG:Debug>,$<BOOL:${ORMGARD_TESTS}>>:ORMGARD_CHECK_FP_ENVIRONMENT>)

if(ORMGARD_SIM_ONLY)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(epoxy REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(egl REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(sdl2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
# Debian's libstb holds the compiled stb code: link it, define no *_IMPLEMENTATION.
add_library(ormgard_stb INTERFACE)
target_include_directories(ormgard_stb INTERFACE /usr/include/stb)
target_link_libraries(ormgard_stb INTERFACE stb)

# The media and service modules of platform/, one library each.
ormgard_library(ormgard_render DIRS platform/render
                DEPS ormgard_core SDL2::SDL2 PkgConfig::epoxy PkgConfig::egl ormgard_stb)
ormgard_library(ormgard_anim DIRS platform/anim DEPS ormgard_render)
ormgard_library(ormgard_terrain DIRS platform/terrain DEPS ormgard_render)
ormgard_library(ormgard_physics DIRS platform/physics DEPS ormgard_terrain)
ormgard_library(ormgard_input DIRS platform/input DEPS ormgard_core SDL2::SDL2)
ormgard_library(ormgard_audio DIRS platform/audio DEPS ormgard_core SDL2::SDL2 PkgConfig::sdl2_mixer)
ormgard_library(ormgard_ui DIRS platform/ui DEPS ormgard_render ormgard_input ormgard_stb)
# The device's stand-ins draw their own pages (a consent form, an advert) and keep the
# player's consent in a store of their own.
ormgard_library(ormgard_device DIRS platform/device DEPS ormgard_core ormgard_prefs ormgard_ui SDL2::SDL2)
ormgard_library(ormgard_web DIRS platform/web DEPS ormgard_core CURL::libcurl)
# What the online clients and the servers both speak: lobby types and their JSON, relay
# frames, failure reasons, join codes and secrets.
ormgard_library(ormgard_service_protocol DIRS platform/services/protocol
                DEPS ormgard_core nlohmann_json::nlohmann_json)
# The game's online clients; the servers' rules are not part of them.
ormgard_library(ormgard_services DIRS platform/services EXCLUDE "/platform/services/(protocol|fake)/"
                DEPS ormgard_service_protocol ormgard_core ormgard_prefs ormgard_web PkgConfig::enet)
add_library(ormgard_platform INTERFACE)
target_link_libraries(ormgard_platform INTERFACE
  ormgard_core ormgard_prefs ormgard_render ormgard_anim ormgard_terrain ormgard_physics ormgard_input
  ormgard_audio ormgard_ui ormgard_device ormgard_web ormgard_services)

# The generated content registered under the game's content keys.
ormgard_library(ormgard_content DIRS content DEPS ormgard_sim ormgard_platform)
# Battle loading, drawing, camera, orders and flow around the simulation.
ormgard_library(ormgard_battle DIRS battle/session battle/render battle/control
                DEPS ormgard_sim ormgard_profile ormgard_content ormgard_platform)
ormgard_library(ormgard_online DIRS online EXCLUDE "/online/fake/" DEPS ormgard_battle ormgard_platform)
ormgard_library(ormgard_app DIRS app DEPS ormgard_online ormgard_battle ormgard_profile ormgard_platform CLI11::CLI11)

include(cmake/servers.cmake)
# The online services in memory, for the game's tests: the clients' interfaces over the
# servers' own lobby and relay rules. The game itself does not link it.
ormgard_library(ormgard_services_fake DIRS platform/services/fake
                DEPS ormgard_services ormgard_service_rules ormgard_device)
# Several game processes of online battles in one process on those services, for the
# online tests and benchmarks.
ormgard_library(ormgard_online_fake DIRS online/fake DEPS ormgard_online ormgard_services_fake)

add_executable(ormgard app/main.cpp)
target_link_libraries(ormgard PRIVATE ormgard_app)
