# Runs the layer checker on small trees: a clean one passes, each one with a single include from
# above fails and names the offending file.
cmake_minimum_required(VERSION 3.25)

function(check_tree name expect_ok offending)
  set(tree "${WORK}/${name}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${tree} -DQT_HEADERS=${QT_HEADERS} -P ${CHECKER}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect_ok AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the checker refused a clean tree:\n${err}")
  endif()
  if(NOT expect_ok)
    if(rc EQUAL 0)
      message(FATAL_ERROR "${name}: the checker accepted ${offending}")
    endif()
    string(FIND "${err}" "${offending}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the report does not name ${offending}:\n${err}")
    endif()
  endif()
endfunction()

function(make_tree name)
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(WRITE "${WORK}/${name}/core/engine/model.h" "#pragma once\n#include <QString>\n#include <vector>\n")
  file(WRITE "${WORK}/${name}/core/engine/model.cpp"
       "#include \"engine/model.h\"\n#include \"model.h\"\n#include \"brennmoor_version.h\"\n")
  file(WRITE "${WORK}/${name}/render/page.h" "#pragma once\n#include <QPainter>\n#include \"engine/model.h\"\n")
  file(WRITE "${WORK}/${name}/gui/shell/window.h" "#pragma once\n#include <QWidget>\n#include \"page.h\"\n")
endfunction()

make_tree(clean)
check_tree(clean TRUE "")

make_tree(core_widget)
file(APPEND "${WORK}/core_widget/core/engine/model.cpp" "#include <QWidget>\n")
check_tree(core_widget FALSE "core/engine/model.cpp")

make_tree(core_qualified_widget)
file(APPEND "${WORK}/core_qualified_widget/core/engine/model.h" "#include <QtWidgets/QLabel>\n")
check_tree(core_qualified_widget FALSE "core/engine/model.h")

make_tree(core_painter)
file(APPEND "${WORK}/core_painter/core/engine/model.h" "#include <QPainter>\n")
check_tree(core_painter FALSE "core/engine/model.h")

make_tree(core_includes_gui)
file(APPEND "${WORK}/core_includes_gui/core/engine/model.cpp" "#include \"shell/window.h\"\n")
check_tree(core_includes_gui FALSE "core/engine/model.cpp")

make_tree(core_unknown_header)
file(APPEND "${WORK}/core_unknown_header/core/engine/model.cpp" "#include \"other_version.h\"\n")
check_tree(core_unknown_header FALSE "core/engine/model.cpp")

make_tree(render_widget)
file(APPEND "${WORK}/render_widget/render/page.h" "#include <QWidget>\n")
check_tree(render_widget FALSE "render/page.h")

make_tree(render_includes_gui)
file(APPEND "${WORK}/render_includes_gui/render/page.h" "#include \"shell/window.h\"\n")
check_tree(render_includes_gui FALSE "render/page.h")
