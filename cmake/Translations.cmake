# The game's texts: po/mahjong.pot holds every text the player sees (the English wording is each
# entry's msgid), po/<code>.po one language each. The build compiles them into data/locale/<code>.mo,
# which the game loads for the player's language.
#
# English has no .po of its own: msginit copies the template's English into one, so the English
# catalogue is the template itself and can never lag behind it.
find_program(MSGINIT msginit REQUIRED)
find_program(MSGFILTER msgfilter REQUIRED)
set(MAHJONG_POT ${CMAKE_CURRENT_SOURCE_DIR}/po/mahjong.pot)
set(MAHJONG_LOCALE_DIR ${CMAKE_BINARY_DIR}/data/locale)
file(GLOB MAHJONG_PO_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/po/*.po)

set(MAHJONG_CATALOGUES ${MAHJONG_LOCALE_DIR}/en.mo)
add_custom_command(OUTPUT ${MAHJONG_LOCALE_DIR}/en.mo
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${MAHJONG_LOCALE_DIR} ${CMAKE_BINARY_DIR}/po
                   COMMAND ${MSGINIT} --no-translator --no-wrap --locale=en_US.UTF-8 --input=${MAHJONG_POT}
                           --output-file=${CMAKE_BINARY_DIR}/po/en.po
                   COMMAND ${MSGFMT} --check-format -o ${MAHJONG_LOCALE_DIR}/en.mo ${CMAKE_BINARY_DIR}/po/en.po
                   DEPENDS ${MAHJONG_POT}
                   COMMENT "Compiling the English catalogue from the template"
                   VERBATIM)
foreach(po ${MAHJONG_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  # --check-format: a translation's C-format flags are checked; the {name} placeholders are the
  # catalogue test's to check (text.catalogues).
  add_custom_command(OUTPUT ${MAHJONG_LOCALE_DIR}/${code}.mo
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${MAHJONG_LOCALE_DIR}
                     COMMAND ${MSGFMT} --check -o ${MAHJONG_LOCALE_DIR}/${code}.mo ${po}
                     DEPENDS ${po}
                     COMMENT "Compiling the ${code} catalogue"
                     VERBATIM)
  list(APPEND MAHJONG_CATALOGUES ${MAHJONG_LOCALE_DIR}/${code}.mo)
endforeach()
add_custom_target(catalogues ALL DEPENDS ${MAHJONG_CATALOGUES})
