# Pictures, sounds, music and fonts, all made at build time from the sources in art/ and tools/.
#
#   artgen     writes an SVG per picture, the picture manifest and a render list
#   svgrender  renders every SVG at 1x and 2x with rsvg-convert, in parallel
#   synth      renders every sound effect as WAV (Ogg Vorbis from two seconds on) and every
#              tune as Ogg Vorbis, with their manifests
#   mahjong    draws the level select's picture of every built-in board (--capture-thumbnails)
#
# The target `assets` (part of ALL) makes everything under ${CMAKE_BINARY_DIR}/data.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
find_file(DEJAVU_SANS_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
find_file(WQY_MICROHEI wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED NO_DEFAULT_PATH)

set(ASSET_WORK_DIR ${CMAKE_BINARY_DIR}/art)
set(ASSET_SVG_DIR ${ASSET_WORK_DIR}/svg)
set(ASSET_DATA_DIR ${CMAKE_BINARY_DIR}/data)

# rsvg-convert finds fonts through fontconfig. Our own configuration lists only the two font
# folders the art uses, so the pictures come out the same whatever else the machine has installed.
get_filename_component(DEJAVU_DIR ${DEJAVU_SANS} DIRECTORY)
get_filename_component(WQY_DIR ${WQY_MICROHEI} DIRECTORY)
file(MAKE_DIRECTORY ${ASSET_WORK_DIR}/fontcache)
file(WRITE ${ASSET_WORK_DIR}/fonts.conf
"<?xml version=\"1.0\"?>
<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">
<fontconfig>
  <dir>${DEJAVU_DIR}</dir>
  <dir>${WQY_DIR}</dir>
  <cachedir>${ASSET_WORK_DIR}/fontcache</cachedir>
</fontconfig>
")

add_custom_command(
  OUTPUT ${ASSET_SVG_DIR}/render-list.txt ${ASSET_DATA_DIR}/assets/manifest.txt ${ASSET_DATA_DIR}/assets/tile_geometry.txt
  COMMAND artgen ${ASSET_SVG_DIR} ${ASSET_DATA_DIR}/assets
  DEPENDS artgen
  COMMENT "Drawing the SVG sources of the pictures"
  VERBATIM)

add_custom_command(
  OUTPUT ${ASSET_WORK_DIR}/pictures.stamp
  COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${ASSET_WORK_DIR}/fonts.conf
          $<TARGET_FILE:svgrender> ${RSVG_CONVERT} ${ASSET_SVG_DIR}/render-list.txt
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_WORK_DIR}/pictures.stamp
  DEPENDS svgrender ${ASSET_SVG_DIR}/render-list.txt ${ASSET_WORK_DIR}/fonts.conf
  COMMENT "Rendering the pictures at 1x and 2x"
  VERBATIM)

add_custom_command(
  OUTPUT ${ASSET_DATA_DIR}/sounds/manifest.txt ${ASSET_DATA_DIR}/music/manifest.txt
  COMMAND synth ${ASSET_DATA_DIR}
  DEPENDS synth
  COMMENT "Rendering the sound effects and the music"
  VERBATIM)

# DejaVu writes Latin, Greek and Cyrillic; the CJK font of the faces writes Chinese, Japanese and
# Korean, for the characters DejaVu lacks.
set(ASSET_FONTS ${ASSET_DATA_DIR}/fonts/DejaVuSans.ttf ${ASSET_DATA_DIR}/fonts/DejaVuSans-Bold.ttf
                ${ASSET_DATA_DIR}/fonts/wqy-microhei.ttc)
add_custom_command(
  OUTPUT ${ASSET_FONTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_DATA_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD} ${WQY_MICROHEI} ${ASSET_DATA_DIR}/fonts/
  DEPENDS ${DEJAVU_SANS} ${DEJAVU_SANS_BOLD} ${WQY_MICROHEI}
  COMMENT "Copying the run-time fonts"
  VERBATIM)

add_custom_target(assets ALL
  DEPENDS ${ASSET_WORK_DIR}/pictures.stamp ${ASSET_DATA_DIR}/sounds/manifest.txt ${ASSET_FONTS})

# The level select's pictures of the built-in boards, drawn by the game itself in its capture mode
# (headless, software drawing: the same pictures on every machine) into data/assets/thumbs.
set(THUMBNAIL_DIR ${ASSET_DATA_DIR}/assets/thumbs)
add_custom_command(
  OUTPUT ${ASSET_WORK_DIR}/thumbnails.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${THUMBNAIL_DIR}
  COMMAND $<TARGET_FILE:mahjong> --capture-thumbnails ${THUMBNAIL_DIR} --data-dir ${ASSET_WORK_DIR}/capture
          --log ${ASSET_WORK_DIR}/capture.log
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_WORK_DIR}/thumbnails.stamp
  DEPENDS mahjong ${ASSET_WORK_DIR}/pictures.stamp ${CMAKE_BINARY_DIR}/board_layouts.stamp
  COMMENT "Drawing the level select's pictures of the boards"
  VERBATIM)
add_custom_target(thumbnails ALL DEPENDS ${ASSET_WORK_DIR}/thumbnails.stamp)
add_dependencies(thumbnails assets board_layouts)

# Contact sheets of the built pictures at the size the game draws them; for a look by eye, not
# part of ALL:  cmake --build build/release --target asset_sheets  → build/release/art/sheets/*.png
add_custom_target(asset_sheets
  COMMAND artgen --sheets ${ASSET_DATA_DIR}/assets ${ASSET_WORK_DIR}/sheets
  COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${ASSET_WORK_DIR}/fonts.conf sh -c
          "for f in ${ASSET_WORK_DIR}/sheets/*.svg; do ${RSVG_CONVERT} \"$f\" -o \"\${f%.svg}.png\" || exit 1; done"
  DEPENDS assets
  COMMENT "Laying out the contact sheets"
  VERBATIM)

# The completeness check reads the manifests and every file they name. Its source is a .cc file so
# that the glob of tests/CMakeLists.txt (*.cpp) leaves it out of the engine's test program.
add_executable(asset_check ${CMAKE_CURRENT_SOURCE_DIR}/tests/assets/asset_check.cc)
target_link_libraries(asset_check PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::VORBISFILE)
mahjong_warnings(asset_check)
add_dependencies(asset_check assets)
add_test(NAME assets.complete COMMAND asset_check ${ASSET_DATA_DIR})
