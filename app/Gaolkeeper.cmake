# The game executable `gaolkeeper` (window, headless runs, screenshots) and `gk_app`, the front end
# it is made of, which the app tests link too.
find_package(Fontconfig REQUIRED)

set(GK_APP_DIR ${CMAKE_CURRENT_LIST_DIR})

# The game's scene loader and scene check, without SDL, for any tool that reads scene files.
add_library(gk_scenes STATIC ${GK_APP_DIR}/GameScenes.cpp)
target_include_directories(gk_scenes PUBLIC ${GK_APP_DIR})
target_link_libraries(gk_scenes PUBLIC gaolkeeper::game)
gaolkeeper_target_options(gk_scenes)

file(GLOB GK_APP_FRONT_END CONFIGURE_DEPENDS ${GK_APP_DIR}/Window/*.cpp)
file(GLOB GK_APP_STATE_DUMP CONFIGURE_DEPENDS ${GK_APP_DIR}/StateDump/*.cpp)
add_library(gk_app STATIC
  ${GK_APP_DIR}/Options.cpp
  ${GK_APP_DIR}/FrameStats.cpp
  ${GK_APP_DIR}/ResidentMemory.cpp
  ${GK_APP_DIR}/StopSignals.cpp
  ${GK_APP_DIR}/SaveTransfer.cpp
  ${GK_APP_DIR}/PngWriter.cpp
  ${GK_APP_DIR}/GameSession.cpp
  ${GK_APP_DIR}/HeadlessRunner.cpp
  ${GK_APP_DIR}/DemoPilot.cpp
  ${GK_APP_DIR}/PointerRouter.cpp
  ${GK_APP_DIR}/AutoplayScreen.cpp

  ${GK_APP_STATE_DUMP}
  ${GK_APP_FRONT_END})
target_include_directories(gk_app PUBLIC ${GK_APP_DIR})
target_link_libraries(gk_app PUBLIC gk_scenes gk_autoplay SDL2::SDL2 SDL2_ttf::SDL2_ttf CLI11::CLI11 PNG::PNG
  Fontconfig::Fontconfig)
target_compile_definitions(gk_app PRIVATE
  GK_VERSION="${PROJECT_VERSION}"
  GK_DEFAULT_SCENES_DIR="${PROJECT_SOURCE_DIR}/scenes")
gaolkeeper_target_options(gk_app)

add_executable(gaolkeeper ${GK_APP_DIR}/Main.cpp)
target_link_libraries(gaolkeeper PRIVATE gk_app)
gaolkeeper_target_options(gaolkeeper)
