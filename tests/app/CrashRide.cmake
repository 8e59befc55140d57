# The ride mode's crash run: the over-rotated backflip crashes, the rider is respawned on the landing deck's
# respawn point and the new bike rides on.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${WORK}/persistent ${GAME} --ride 20 --crash
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mx_game --ride 20 --crash: exit ${rc}:\n${out}${err}")
endif()
foreach(line "backflip over-rotated into the landing" "crash: at x " "respawn: at x 149.0 m"
             "after the respawn: " "verdict: crashed, respawned and rode on")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mx_game --ride 20 --crash: no \"${line}\" in:\n${out}${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
