# Installs the desktop entry, the icons and the metainfo into the data folder of the install:
#   - QUILLORA_DATA_DIR from the environment when it is set (./run sets it to the user's data folder);
#   - else the folder above the program folder when that is a "share" folder (~/.local/share/quillora
#     gives ~/.local/share, /usr/local/share/quillora gives /usr/local/share);
#   - else share/ below the install prefix.
# The entry starts the installed program by its full path.
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT "$ENV{QUILLORA_DATA_DIR}" STREQUAL "")
    set(datadir "$ENV{QUILLORA_DATA_DIR}")
else()
    get_filename_component(parent "${prefix}" DIRECTORY)
    get_filename_component(parentName "${parent}" NAME)
    if(parentName STREQUAL "share")
        set(datadir "${parent}")
    else()
        set(datadir "${prefix}/share")
    endif()
endif()

# The Exec key takes a quoted argument: inside the quotes ", `, $ and \ are escaped by a backslash,
# and the key's value escapes each backslash once more; % is doubled.
set(program "${prefix}/quillora")
if(program MATCHES "[\n\r\t]")
    message(FATAL_ERROR "The program folder's path holds a line break or a tab: no desktop entry can start it.")
endif()
string(REPLACE "\\" "\\\\\\\\" program "${program}")
string(REPLACE "\"" "\\\\\"" program "${program}")
string(REPLACE "`" "\\\\`" program "${program}")
string(REPLACE "$" "\\\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(QUILLORA_EXEC "\"${program}\"")
configure_file("${QUILLORA_DESKTOP_IN}" "${QUILLORA_DESKTOP_OUT}" @ONLY)

file(INSTALL "${QUILLORA_DESKTOP_OUT}" DESTINATION "${datadir}/applications")
file(INSTALL "${QUILLORA_ICON_DIR}/" DESTINATION "${datadir}/icons/hicolor")
file(INSTALL "${QUILLORA_METAINFO}" DESTINATION "${datadir}/metainfo")
