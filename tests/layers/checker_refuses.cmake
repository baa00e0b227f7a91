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
       "#include \"core/engine/model.h\"\n#include \"brennmoor_version.h\"\n")
  file(WRITE "${WORK}/${name}/render/page.h" "#pragma once\n#include <QPainter>\n#include \"core/engine/model.h\"\n")
  file(WRITE "${WORK}/${name}/gui/shell/window.h" "#pragma once\n#include <QWidget>\n#include \"render/page.h\"\n")
  # gui in floors: the kit, a feature window, the program.
  file(WRITE "${WORK}/${name}/gui/kit/field.h" "#pragma once\n#include <QLineEdit>\n")
  file(WRITE "${WORK}/${name}/gui/conditions/oil_dialog.h" "#pragma once\n#include \"gui/kit/field.h\"\n")
  file(WRITE "${WORK}/${name}/gui/program/start.cpp" "#include \"gui/conditions/oil_dialog.h\"\n#include \"gui/kit/field.h\"\n")
  # The command line: its render module alone paints.
  file(WRITE "${WORK}/${name}/cli/module_interface.h" "#pragma once\n#include <QString>\n#include \"core/engine/model.h\"\n")
  file(WRITE "${WORK}/${name}/cli/size.cpp" "#include \"cli/module_interface.h\"\n")
  file(WRITE "${WORK}/${name}/cli/render_module/module.cpp"
       "#include \"cli/module_interface.h\"\n#include \"render/page.h\"\n#include <QGuiApplication>\n")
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
file(APPEND "${WORK}/core_includes_gui/core/engine/model.cpp" "#include \"gui/shell/window.h\"\n")
check_tree(core_includes_gui FALSE "core/engine/model.cpp")

make_tree(core_unknown_header)
file(APPEND "${WORK}/core_unknown_header/core/engine/model.cpp" "#include \"other_version.h\"\n")
check_tree(core_unknown_header FALSE "core/engine/model.cpp")

make_tree(render_widget)
file(APPEND "${WORK}/render_widget/render/page.h" "#include <QWidget>\n")
check_tree(render_widget FALSE "render/page.h")

make_tree(render_includes_gui)
file(APPEND "${WORK}/render_includes_gui/render/page.h" "#include \"gui/shell/window.h\"\n")
check_tree(render_includes_gui FALSE "render/page.h")

make_tree(cli_includes_render)
file(APPEND "${WORK}/cli_includes_render/cli/size.cpp" "#include \"render/page.h\"\n")
check_tree(cli_includes_render FALSE "cli/size.cpp")

make_tree(cli_uses_qtgui)
file(APPEND "${WORK}/cli_uses_qtgui/cli/module_interface.h" "#include <QImage>\n")
check_tree(cli_uses_qtgui FALSE "cli/module_interface.h")

make_tree(cli_includes_its_render_module)
file(WRITE "${WORK}/cli_includes_its_render_module/cli/render_module/module.h" "#pragma once\n")
file(APPEND "${WORK}/cli_includes_its_render_module/cli/size.cpp" "#include \"cli/render_module/module.h\"\n")
check_tree(cli_includes_its_render_module FALSE "cli/size.cpp")

make_tree(kit_includes_a_feature_window)
file(APPEND "${WORK}/kit_includes_a_feature_window/gui/kit/field.h" "#include \"gui/conditions/oil_dialog.h\"\n")
check_tree(kit_includes_a_feature_window FALSE "gui/kit/field.h")

make_tree(feature_window_includes_the_program)
file(WRITE "${WORK}/feature_window_includes_the_program/gui/program/start.h" "#pragma once\n")
file(APPEND "${WORK}/feature_window_includes_the_program/gui/conditions/oil_dialog.h" "#include \"gui/program/start.h\"\n")
check_tree(feature_window_includes_the_program FALSE "gui/conditions/oil_dialog.h")

# An include by its place beside the file, not from the root, would sort apart from its layer.
make_tree(include_beside_the_file)
file(APPEND "${WORK}/include_beside_the_file/core/engine/model.cpp" "#include \"model.h\"\n")
check_tree(include_beside_the_file FALSE "core/engine/model.cpp")
