# Checks that every source file includes only its own unit and the units below it.
#
#   cmake -DROOT=<source tree> -DQT_HEADERS=<Qt's include folder> -P tools/check_layers.cmake
#
# A unit is a folder of the tree: the layers, lowest first, core (QtCore), render (QtGui painting,
# no widgets), gui (widgets, in floors of folders), and the programs above them, cli (core; its render_module folder
# alone reaches render and QtGui) and installer (nothing of ours). A file belongs to the deepest
# unit that holds it. A quoted include is written from the tree's root (the one include folder of
# every target); the unit of the file it names must be one the including unit may use, and a Qt
# include must come from one of the unit's Qt modules. Prints every violation and fails when there is one.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT QT_HEADERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -DQT_HEADERS=<qt include folder> -P check_layers.cmake")
endif()

# The layers' folders, whose files are checked.
set(include_roots core render gui cli installer)

# unit(<folder> USES <units...> QT <modules...>)
set(units "")
macro(unit folder)
  cmake_parse_arguments(U "" "" "USES;QT" ${ARGN})
  list(APPEND units "${folder}")
  string(MAKE_C_IDENTIFIER "${folder}" key)
  set(uses_${key} "${folder}" ${U_USES})
  set(qt_${key} ${U_QT})
endmacro()

unit(core QT QtCore)
unit(render USES core QT QtCore QtGui QtSvg)
# gui in floors, lowest first: the kit (dialog seam, controls, option dialog bases); the feature
# dialogs and windows (conditions, engine, orderform); the selection windows (their shared base
# and the two series); the program (application, start window, style, main).
set(widget_qt QtCore QtGui QtSvg QtWidgets QtPrintSupport)
set(gui_kit gui/kit render core)
set(gui_features gui/conditions gui/engine gui/orderform ${gui_kit})
set(gui_windows gui/selection gui/highpressure gui/returnline ${gui_features})
unit(gui USES gui/program ${gui_windows} QT ${widget_qt})
unit(gui/kit USES ${gui_kit} QT ${widget_qt})
unit(gui/conditions USES ${gui_kit} QT ${widget_qt})
unit(gui/engine USES ${gui_kit} QT ${widget_qt})
unit(gui/orderform USES ${gui_kit} QT ${widget_qt})
unit(gui/selection USES ${gui_features} QT ${widget_qt})
unit(gui/highpressure USES gui/selection ${gui_features} QT ${widget_qt})
unit(gui/returnline USES gui/selection ${gui_features} QT ${widget_qt})
unit(gui/program USES ${gui_windows} QT ${widget_qt})
unit(cli USES core QT QtCore)
unit(cli/render_module USES cli render core QT QtCore QtGui QtSvg)
unit(installer QT QtCore QtGui QtWidgets QtSvg)

# The deepest unit holding `path` (relative to ROOT), in `out`; empty for none.
function(unit_of path out)
  set(found "")
  set(found_length 0)
  foreach(candidate IN LISTS units)
    string(LENGTH "${candidate}" length)
    string(FIND "${path}" "${candidate}/" at)
    if(at EQUAL 0 AND length GREATER found_length)
      set(found "${candidate}")
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
# Headers the build generates into its own folder, which every unit may include: the version of
# project() (packaging/brennmoor_version.h.in).
set(generated_headers brennmoor_version.h)

set(violations 0)
foreach(root IN LISTS include_roots)
  if(NOT IS_DIRECTORY "${ROOT}/${root}")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${root}/*.h" "${ROOT}/${root}/*.cpp")
  foreach(source IN LISTS sources)
    unit_of("${source}" unit)
    string(MAKE_C_IDENTIFIER "${unit}" key)
    file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    get_filename_component(source_dir "${ROOT}/${source}" DIRECTORY)
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      set(allowed FALSE)
      if(line MATCHES "\"")
        # A quoted include: written from the tree's root ("core/engine/model.h"), which is the
        # one include folder of every target; one that names a file beside the including file in
        # any other way is refused, so that the include lists sort by layer.
        set(resolved "")
        if(EXISTS "${ROOT}/${header}")
          set(resolved "${header}")
        elseif(EXISTS "${source_dir}/${header}")
          message("${source}: includes ${header} by its place beside the file; write it from the root")
          math(EXPR violations "${violations} + 1")
          continue()
        endif()
        if(header IN_LIST generated_headers)
          set(allowed TRUE)
        elseif(resolved)
          cmake_path(NORMAL_PATH resolved)
          unit_of("${resolved}" target_unit)
          if(target_unit IN_LIST uses_${key})
            set(allowed TRUE)
          endif()
        endif()
      elseif(header MATCHES "^Q[A-Za-z]+/")
        # <QtModule/QClass>.
        string(REGEX MATCH "^(Q[A-Za-z]+)/" _ "${header}")
        if(CMAKE_MATCH_1 IN_LIST qt_${key})
          set(allowed TRUE)
        endif()
      elseif(header MATCHES "^Q[A-Za-z]+$")
        # <QClass>, <QtGlobal> or <QtModule>: the module whose folder holds the header.
        foreach(module IN LISTS qt_${key})
          if(EXISTS "${QT_HEADERS}/${module}/${header}")
            set(allowed TRUE)
          endif()
        endforeach()
      else()
        # The standard library and other system headers.
        set(allowed TRUE)
      endif()
      if(NOT allowed)
        message("${source}: includes ${header}, which ${unit} may not use")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) reach above their unit")
endif()
message("layers: every include stays within its unit or below")
