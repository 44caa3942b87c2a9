# cmake -DLUPDATE=... -DPROJECT=... -DOPTIONS=... -DTS_FILES=... -DWORK=... -P catalogue_update_check.cmake
# Updates copies of the catalogues from the sources, as the target update_translations does, and
# fails when that would change any of them: a text the update drops or marks as vanished, a new
# text without a translation, or a catalogue not written the way lupdate writes it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK})
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} -project ${PROJECT} -ts ${copies}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result})")
endif()
set(changed)
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ts} ${WORK}/${name}
    RESULT_VARIABLE differs)
  if(differs)
    list(APPEND changed ${name})
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "updating from the sources changes ${changed}; build update_translations, "
          "translate what is new and look at what it marked vanished (copies in ${WORK})")
endif()
