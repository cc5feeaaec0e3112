# Every dependency comes from a Debian package (scripts/setup installs them).
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)

# Recast/Detour ships no CMake package on Debian: find the headers and libraries directly.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(recast::${lib} PROPERTIES
    IMPORTED_LOCATION ${${lib}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

if(GAOLKEEPER_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAOLKEEPER_BENCH)
  find_package(benchmark REQUIRED)
endif()
if(GAOLKEEPER_APP)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_ttf REQUIRED)
  find_package(CLI11 REQUIRED)
  find_package(PNG REQUIRED)
endif()
