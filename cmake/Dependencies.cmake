# Third-party libraries, all from Debian packages (scripts/debian-packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(RapidJSON QUIET)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# RapidJSON is header only; Debian's config file sets a variable rather than a target.
find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(vellum_rapidjson INTERFACE)
target_include_directories(vellum_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})

# Debian ships Chipmunk2D without a pkg-config or CMake file.
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY NAMES chipmunk REQUIRED)
add_library(vellum_chipmunk INTERFACE)
target_include_directories(vellum_chipmunk SYSTEM INTERFACE ${CHIPMUNK_INCLUDE_DIR})
target_link_libraries(vellum_chipmunk INTERFACE ${CHIPMUNK_LIBRARY} m)

# Sources of a layer: every .cpp below the given folders, so that new files need no edit here.
function(vellum_collect_sources out)
  set(all)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A static library of a layer's sources; while a layer has none, an empty stand-in keeps the
# targets that link it valid.
function(vellum_add_layer_library name)
  vellum_collect_sources(sources ${ARGN})
  if(NOT sources)
    set(empty ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// no sources yet\n")
    set(sources ${empty})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
