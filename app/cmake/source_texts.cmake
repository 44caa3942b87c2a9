# cmake -DIN_FILE=project.cmake -DOUT_FILE=project.json -DGENERATOR=GenerateLUpdateProject.cmake
#       -DLUPDATE=... -DOPTIONS=... -DTEXTS=source_texts.ts -P source_texts.cmake
# Writes the lupdate project of the sources (as update_translations has it, without catalogues)
# and a catalogue of every text the sources pass through the translation, without translations.
include(${GENERATOR})
file(READ ${OUT_FILE} project)
string(REGEX REPLACE ",[ \n]*\"translations\": \\[[ ]*\\]" "" project "${project}")
file(WRITE ${OUT_FILE} "${project}")
file(REMOVE ${TEXTS})
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} -project ${OUT_FILE} -ts ${TEXTS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
