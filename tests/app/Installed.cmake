# An installed game runs: the game component installed into a fresh prefix, then the main job started
# from another folder with neither MX_DATA_PATH nor the build tree, on a fresh persistent folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/cwd ${WORK}/persistent)
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix --component game
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}):\n${out}${err}")
endif()
set(game ${WORK}/prefix/bin/mx_game)
if(NOT EXISTS ${game} OR NOT EXISTS ${WORK}/prefix/share/korvo-mx/data/Resources/resources.bundle)
  message(FATAL_ERROR "the install lacks the game or its data:\n${out}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=MX_DATA_PATH MX_PERSISTENT_DATA_PATH=${WORK}/persistent ${game} 300
  WORKING_DIRECTORY ${WORK}/cwd
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}:\n${log}")
endif()
foreach(step "shipped data ${WORK}/prefix/share/korvo-mx/data" "Start-game order: Complete")
  string(FIND "${log}" "${step}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the installed game never logged \"${step}\":\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
