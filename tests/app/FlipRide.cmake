# The ride mode's flip run on the built first track: its kicker gives too little air for a backflip, so the
# rider gives the flip up at the take-off and lands level; a failed flip, never a crash.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${WORK}/persistent ${GAME} --ride 20 --flip
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mx_game --ride 20 --flip: exit ${rc}:\n${out}${err}")
endif()
foreach(line "backflip over the gap" "flip: given up at the take-off" "verdict: flip of 360 deg: short by")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mx_game --ride 20 --flip: no \"${line}\" in:\n${out}${err}")
  endif()
endforeach()
foreach(line "crash: at" "crashed")
  string(FIND "${out}" "${line}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "mx_game --ride 20 --flip: the rider crashed:\n${out}${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
