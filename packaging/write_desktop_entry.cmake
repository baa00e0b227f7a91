# Install step: writes the desktop entry with Exec naming the installed program by its full path
# (under the prefix of this installation: /usr for the package, ~/.local or any other --prefix), so
# that the menu starts it whether or not that folder is on the PATH of the session. The template
# adds the file to open (%f) after it.
# Expects DESKTOP_ENTRY_IN, DESKTOP_ENTRY_OUT, PROGRAM_RELATIVE (bin/Tarnwick) and DATA_RELATIVE.
set(program "${CMAKE_INSTALL_PREFIX}/${PROGRAM_RELATIVE}")
if(program MATCHES "\n")
  message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break: ${program}")
endif()
set(exec "${program}")
if(NOT exec MATCHES "^[-A-Za-z0-9/._+,:@]+$")
  # Exec's quoting: inside double quotes ", `, $ and \ take a backslash; then the value's own
  # escaping doubles every backslash, and % is written %%.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" exec "${exec}")
if(program MATCHES "%")
  # GLib looks the program up before it expands %%: sh, found everywhere, starts it as its $0,
  # with the file the entry is given (%f, after this value) as its argument.
  set(exec "sh -c \"exec \\\\\"\\\\\$0\\\\\" \\\\\"\\\\\$@\\\\\"\" ${exec}")
endif()
configure_file("${DESKTOP_ENTRY_IN}" "${DESKTOP_ENTRY_OUT}" @ONLY)
file(INSTALL "${DESKTOP_ENTRY_OUT}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${DATA_RELATIVE}/applications"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
