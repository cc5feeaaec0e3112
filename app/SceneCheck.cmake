# gaolkeeper-scene-check FILE...: reports every fault of scene files. It needs no window.
add_executable(gaolkeeper-scene-check ${CMAKE_CURRENT_LIST_DIR}/SceneCheck.cpp)
target_link_libraries(gaolkeeper-scene-check PRIVATE gk_scenes)
gaolkeeper_target_options(gaolkeeper-scene-check)
