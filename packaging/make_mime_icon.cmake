# Build step: the icon of the application file type, a page with the program's mark on it. The
# mark is taken from the program's icon (brennmoor.svg) whenever that changes, so the two stay the
# same picture. Expects PROGRAM_ICON (brennmoor.svg), TEMPLATE (mime_icon.svg.in) and OUTPUT.
file(READ "${PROGRAM_ICON}" icon)
string(FIND "${icon}" "<svg" start)
string(FIND "${icon}" "</svg>" end REVERSE)
if(start LESS 0 OR end LESS start)
  message(FATAL_ERROR "${PROGRAM_ICON}: no <svg> element")
endif()
string(SUBSTRING "${icon}" ${start} -1 icon)
string(FIND "${icon}" ">" open_end)
string(FIND "${icon}" "</svg>" end REVERSE)
math(EXPR inner_start "${open_end} + 1")
math(EXPR inner_length "${end} - ${inner_start}")
string(SUBSTRING "${icon}" ${inner_start} ${inner_length} BRAND_MARK)
# The program icon's own title would name the page's picture wrongly.
string(REGEX REPLACE "<title>[^<]*</title>" "" BRAND_MARK "${BRAND_MARK}")
string(STRIP "${BRAND_MARK}" BRAND_MARK)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
