# The SDL2 desktop backend, the game's executable, and their tests and benchmark.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)

file(GLOB OKEY_DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/platform/desktop/*.cpp)
add_library(okey_desktop STATIC ${OKEY_DESKTOP_SOURCES})
target_link_libraries(okey_desktop PUBLIC okey PkgConfig::SDL2)

add_executable(okey_game ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
set_target_properties(okey_game PROPERTIES OUTPUT_NAME okey)
target_link_libraries(okey_game PRIVATE okey_desktop)

find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB OKEY_DESKTOP_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/desktop/*.cpp)
if(OKEY_DESKTOP_TESTS)
  add_executable(okey_desktop_tests ${OKEY_DESKTOP_TESTS})
  target_link_libraries(okey_desktop_tests PRIVATE okey_desktop GTest::gtest GTest::gtest_main)
  # The start-up tests run the game itself from beside the test binary.
  add_dependencies(okey_desktop_tests okey_game)
  # No display or sound card in CI: SDL's offscreen video and dummy audio drivers.
  gtest_discover_tests(okey_desktop_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endif()

if(OKEY_BENCH)
  find_package(benchmark REQUIRED)
  file(GLOB OKEY_DESKTOP_BENCHES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/desktop/*.cpp)
  if(OKEY_DESKTOP_BENCHES)
    add_executable(okey_desktop_bench ${OKEY_DESKTOP_BENCHES})
    target_link_libraries(okey_desktop_bench PRIVATE okey_desktop benchmark::benchmark benchmark::benchmark_main)
  endif()
endif()
