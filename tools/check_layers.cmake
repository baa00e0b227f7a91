# Checks that every source file includes only its own layer and the layers below it.
#
#   cmake -DROOT=<source tree> -DQT_HEADERS=<Qt's include folder> -P tools/check_layers.cmake
#
# Layers, lowest first: core (QtCore), render (QtGui painting, no widgets), gui (widgets), and the
# programs above them: cli (core and render), installer (nothing of ours). A quoted include must
# name a file of the including file's own folder or of an allowed layer; a Qt include must come
# from one of the layer's Qt modules. Prints every violation and fails when there is one.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT QT_HEADERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DQT_HEADERS=<qt include folder> -P check_layers.cmake")
endif()

set(core_layers core)
set(core_qt QtCore)
set(render_layers render core)
set(render_qt QtCore QtGui QtSvg)
set(gui_layers gui render core)
set(gui_qt QtCore QtGui QtSvg QtWidgets QtPrintSupport)
set(cli_layers cli render core)
set(cli_qt QtCore QtGui QtSvg)
set(installer_layers installer)
set(installer_qt QtCore QtGui QtWidgets QtSvg)
# Headers the build generates into its own folder, which every layer may include: the version of
# project() (packaging/brennmoor_version.h.in).
set(generated_headers brennmoor_version.h)

set(violations 0)
foreach(layer core render gui cli installer)
  if(NOT IS_DIRECTORY "${ROOT}/${layer}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(source_dir "${ROOT}/${source}" DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      set(allowed FALSE)
      if(line MATCHES "\"")
        # A quoted include: the including file's folder first, then the allowed layers' roots.
        if(EXISTS "${source_dir}/${header}" OR header IN_LIST generated_headers)
          set(allowed TRUE)
        endif()
        foreach(lower IN LISTS ${layer}_layers)
          if(EXISTS "${ROOT}/${lower}/${header}")
            set(allowed TRUE)
          endif()
        endforeach()
      elseif(header MATCHES "^Q[A-Za-z]+/")
        # <QtModule/QClass>.
        string(REGEX MATCH "^(Q[A-Za-z]+)/" _ "${header}")
        if(CMAKE_MATCH_1 IN_LIST ${layer}_qt)
          set(allowed TRUE)
        endif()
      elseif(header MATCHES "^Q[A-Za-z]+$")
        # <QClass>, <QtGlobal> or <QtModule>: the module whose folder holds the header.
        foreach(module IN LISTS ${layer}_qt)
          if(EXISTS "${QT_HEADERS}/${module}/${header}")
            set(allowed TRUE)
          endif()
        endforeach()
      else()
        # The standard library and other system headers.
        set(allowed TRUE)
      endif()
      if(NOT allowed)
        message("${source}: includes ${header}, which the ${layer} layer may not use")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) reach above their layer")
endif()
message("layers: every include stays within its layer or below")
