# Two new players' runs of the main job give the same log, frame for frame, apart from wall-clock times,
# ports and their folders, and neither logs an error or a warning. Each runs from a folder of its own without MX_DATA_PATH: the game finds its
# shipped data beside its binary.
file(REMOVE_RECURSE ${WORK})
set(logs)
foreach(run a b)
  set(persistent ${WORK}/${run}/persistent)
  set(cwd ${WORK}/${run}/cwd)
  file(MAKE_DIRECTORY ${persistent} ${cwd})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=MX_DATA_PATH MX_PERSISTENT_DATA_PATH=${persistent} ${GAME} 300
    WORKING_DIRECTORY ${cwd}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "run ${run} exited with ${rc}:\n${log}")
  endif()
  # A clean run logs no error and no warning.
  foreach(level warning error)
    string(FIND "${log}" "] [${level}] " at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "run ${run} logged a ${level}:\n${log}")
    endif()
  endforeach()
  string(REGEX REPLACE "\\[[0-9][0-9]:[0-9][0-9]:[0-9][0-9]\\.[0-9]+\\] " "" log "${log}")
  string(REGEX REPLACE "127\\.0\\.0\\.1:[0-9]+" "127.0.0.1:PORT" log "${log}")
  string(REPLACE "${persistent}" "PERSISTENT" log "${log}")
  set(log_${run} "${log}")
endforeach()
if(NOT log_a STREQUAL log_b)
  file(WRITE ${WORK}/a.log "${log_a}")
  file(WRITE ${WORK}/b.log "${log_b}")
  message(FATAL_ERROR "the two runs differ; see ${WORK}/a.log and ${WORK}/b.log")
endif()
string(FIND "${log_a}" "Start-game order: Complete" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the runs never completed the start-game order:\n${log_a}")
endif()
file(REMOVE_RECURSE ${WORK})
