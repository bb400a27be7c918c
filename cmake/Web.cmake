# The web build (cmake --preset web, with Debian's emscripten): the same sources as the desktop,
# the browser's engine backend (src/platform/backends/web) in place of the desktop's libcurl client,
# and a page that loads the game and its data. scripts/web makes the libraries and the data first:
#
#   MAHJONG_WEB_LIBS   the prefix scripts/web-libs.sh installed the libraries into
#   MAHJONG_WEB_DATA   a desktop build's data folder (pictures, sounds, music, fonts, boards): the
#                      desktop's own generators make them, and the page ships them as they are
#
# The output in the build folder: index.html with its script and style, mahjong.js and
# mahjong.wasm, and the data package mahjong-data.data with its loader mahjong-data.js.
set(MAHJONG_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "The web libraries' prefix")
set(MAHJONG_WEB_DATA "${CMAKE_SOURCE_DIR}/build/release/data" CACHE PATH "A desktop build's data folder")
if(NOT EXISTS "${MAHJONG_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${MAHJONG_WEB_LIBS}: run scripts/web-libs.sh (scripts/web does)")
endif()

# Debian's emscripten has an older C++ library than the desktop's compiler: what the game uses of
# the newer one is filled in here (cmake/web-compat), ahead of every source.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-compat)
# As on the desktop: exceptions are caught (a routine's failure is logged, not fatal), and the
# game's threads run as the browser's workers on shared memory (the page is served cross-origin
# isolated for that: scripts/web's server sends the two headers).
add_compile_options(-fexceptions -pthread)
add_link_options(-fexceptions -pthread)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-compat/web_compat.h")

# The desktop's warnings, less two that only clang 14 gives on this code: the coroutines' header
# above, and constants a layout table declares for one platform's screens and not another's.
function(web_warnings target)
  mahjong_warnings(${target})
  target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine -Wno-unused-const-variable)
endfunction()

# Third-party libraries, as built from Debian's source packages; OpenAL is emscripten's own.
add_library(mahjong_thirdparty INTERFACE)
target_include_directories(mahjong_thirdparty SYSTEM INTERFACE ${MAHJONG_WEB_LIBS}/include
                           ${MAHJONG_WEB_LIBS}/include/SDL2)
foreach(lib SDL2_ttf SDL2_image SDL2 freetype png16 z vorbisfile vorbis ogg sqlite3 pugixml)
  target_link_libraries(mahjong_thirdparty INTERFACE ${MAHJONG_WEB_LIBS}/lib/lib${lib}.a)
endforeach()
target_link_libraries(mahjong_thirdparty INTERFACE -lopenal)
add_library(mahjong::thirdparty ALIAS mahjong_thirdparty)

# GAME_SOURCES: the desktop's own list (CMakeLists.txt).

file(GLOB_RECURSE ENGINE_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER ENGINE_CORE_SOURCES EXCLUDE REGEX "/src/platform/(backends|xml)/")
add_library(engine_core STATIC ${ENGINE_CORE_SOURCES})
target_include_directories(engine_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
web_warnings(engine_core)

file(GLOB_RECURSE ENGINE_XML_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/xml/*.cpp)
add_library(engine_xml STATIC ${ENGINE_XML_SOURCES})
target_link_libraries(engine_xml PUBLIC engine_core PRIVATE mahjong::thirdparty)
web_warnings(engine_xml)

# The desktop's libcurl client stays out: the browser's fetch takes its place.
file(GLOB_RECURSE ENGINE_BACKEND_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/backends/*.cpp)
list(FILTER ENGINE_BACKEND_SOURCES EXCLUDE REGEX "/backends/curl/")
add_library(engine_backends STATIC ${ENGINE_BACKEND_SOURCES})
target_link_libraries(engine_backends PUBLIC engine_core PRIVATE mahjong::thirdparty)
web_warnings(engine_backends)

add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine_core engine_xml)
target_compile_definitions(game PRIVATE MAHJONG_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MAHJONG_VERSION="${PROJECT_VERSION}")
web_warnings(game)

add_library(app_cli STATIC ${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp)
target_link_libraries(app_cli PUBLIC engine_core)
web_warnings(app_cli)

set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/backends/web)
add_executable(mahjong ${CMAKE_SOURCE_DIR}/src/app/web_main.cpp ${CMAKE_SOURCE_DIR}/src/app/AdNetworkSetup.cpp
               ${CMAKE_SOURCE_DIR}/src/app/BoardTestReport.cpp)
target_link_libraries(mahjong PRIVATE game app_cli engine_core engine_xml engine_backends mahjong::thirdparty)
web_warnings(mahjong)
set_target_properties(mahjong PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} SUFFIX ".js")
target_link_options(mahjong PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sPTHREAD_POOL_SIZE=4 -sTOTAL_STACK=1MB
  -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=[FS,ccall]
  # What the page's tests and benchmark ask of the engine (backends/web/WebTestHooks.cpp, WebBackend.cpp).
  -sEXPORTED_FUNCTIONS=[_main,_mahjong_frames_run,_mahjong_loop_sleeps,_mahjong_frame_seconds,_mahjong_active_scene,_mahjong_object_on_screen,_mahjong_test_report,_mahjong_test_open_link,_mahjong_flush_store]
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXIT_RUNTIME=0
  --pre-js ${WEB_DIR}/web_pre.js)
set_property(TARGET mahjong APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/web_pre.js)

# The data, in one package that the page downloads with its own progress bar: the desktop
# build's data folder less what only the desktop reads (the window icon's larger sizes stay out).
find_program(EM_FILE_PACKAGER file_packager.py PATHS /usr/share/emscripten/tools REQUIRED)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/mahjong-data.data ${CMAKE_BINARY_DIR}/mahjong-data.js
  COMMAND python3 ${EM_FILE_PACKAGER} ${CMAKE_BINARY_DIR}/mahjong-data.data --preload ${MAHJONG_WEB_DATA}@/data
          --exclude "*.log" --js-output=${CMAKE_BINARY_DIR}/mahjong-data.js --no-node
  DEPENDS ${MAHJONG_WEB_DATA}/assets/manifest.txt ${MAHJONG_WEB_DATA}/sounds/manifest.txt
  COMMENT "Packaging the data for the page"
  VERBATIM)
add_custom_target(web_data ALL DEPENDS ${CMAKE_BINARY_DIR}/mahjong-data.data)

# The page itself.
foreach(f index.html mahjong-page.js mahjong-page.css)
  configure_file(${WEB_DIR}/page/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()
