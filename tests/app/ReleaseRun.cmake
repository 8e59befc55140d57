# A release run of the main job (no debug settings file, the shipped switches) on a fresh persistent
# folder: a new player reaches the menu, whose start-game order then waits on the tutorial offer; the run
# exits 0 there and logs no error and no warning.
file(REMOVE_RECURSE ${PERSISTENT})
file(MAKE_DIRECTORY ${PERSISTENT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${PERSISTENT} MX_DATA_PATH=${DATA} ${GAME} --release 60
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the release run exited with ${rc}:\n${log}")
endif()
foreach(step "Release run: no debug settings file" "Scene loaded: Splash" "Scene loaded: _MenuScene_fixShirtPant"
             "Start-game order: TutorialsOffer" "Start-up complete: the menu's start-game order waits on the player")
  string(FIND "${log}" "${step}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the release run never logged \"${step}\":\n${log}")
  endif()
endforeach()
foreach(level warning error)
  string(FIND "${log}" "] [${level}] " at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the release run logged a ${level}:\n${log}")
  endif()
endforeach()
if(EXISTS ${PERSISTENT}/debug_configs.json)
  message(FATAL_ERROR "the release run wrote a debug settings file")
endif()
file(REMOVE_RECURSE ${PERSISTENT})
