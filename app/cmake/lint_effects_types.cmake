# cmake -DQMLPLUGINDUMP=... -DQML_DIR=... -DOUT=... -P lint_effects_types.cmake
# Writes the type information of Qt5Compat.GraphicalEffects.private for the linter. The dump
# gives every export revision 0; the exports are version 1.0, which is revision 256.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${QMLPLUGINDUMP} -nonrelocatable Qt5Compat.GraphicalEffects.private 1.0 ${QML_DIR}
  OUTPUT_VARIABLE types
  ERROR_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "qmlplugindump failed (${result})")
endif()
string(REPLACE "exportMetaObjectRevisions: [0]" "exportMetaObjectRevisions: [256]" types "${types}")
file(WRITE ${OUT} "${types}")
