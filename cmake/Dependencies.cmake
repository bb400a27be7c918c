# Third-party libraries, all from Debian 12 packages (see scripts/packages.txt).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED libcurl)  # headers only: the game opens libcurl with its first request
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)  # decoding the tunes as they play
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)  # encoding them at build time (synth)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)
find_package(Threads REQUIRED)

add_library(mahjong_thirdparty INTERFACE)
target_link_libraries(mahjong_thirdparty INTERFACE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF
                      PkgConfig::OPENAL PkgConfig::SQLITE3 PkgConfig::PUGIXML PkgConfig::VORBISFILE
                      ${CMAKE_DL_LIBS})
target_include_directories(mahjong_thirdparty INTERFACE ${CURL_INCLUDE_DIRS})
add_library(mahjong::thirdparty ALIAS mahjong_thirdparty)


# gettext's msgfmt compiles the translators' .po files into the catalogues the game reads.
find_program(MSGFMT msgfmt REQUIRED)
