find_package(PkgConfig REQUIRED)

# Finds a library through pkg-config as the target deps::<name>. Only its linker flags are taken:
# the headers are on the system path, and per-library definitions would defeat the precompiled header.
function(trinket_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

trinket_dependency(fmt fmt)
trinket_dependency(spdlog spdlog)
trinket_dependency(sdl sdl2 SDL2_image SDL2_mixer)
trinket_dependency(ttf SDL2_ttf)
trinket_dependency(vorbis vorbisenc vorbisfile vorbis ogg)
trinket_dependency(zstd libzstd)
trinket_dependency(png libpng)
trinket_dependency(sqlite sqlite3)
trinket_dependency(curl libcurl)
trinket_dependency(dbus dbus-1)
trinket_dependency(crypto libcrypto)
trinket_dependency(httplib cpp-httplib openssl)
trinket_dependency(x11 x11)
trinket_dependency(gtest gmock gtest_main gtest)
trinket_dependency(benchmark benchmark)

set(TRINKET_ART_SET ${PROJECT_SOURCE_DIR}/build/deps/art-set/icons.json CACHE FILEPATH
  "The vector art set that ./run fetches")
find_file(TRINKET_TYPEFACE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
