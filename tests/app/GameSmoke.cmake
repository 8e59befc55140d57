# Runs the main job twice on a fresh persistent folder (a new player, then the same player returning):
# each run must exit 0 and its log must show the menu, the login sync and the start-game order's
# Complete; the returning player syncs as such and downloads no content.
file(REMOVE_RECURSE ${PERSISTENT})
file(MAKE_DIRECTORY ${PERSISTENT})
foreach(run new returning)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${PERSISTENT} MX_DATA_PATH=${DATA} ${GAME} 60
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} player's run exited with ${rc}:\n${log}")
  endif()
  set(steps "Local backend started" "Scene loaded: Splash" "Scene loaded: _MenuScene_fixShirtPant"
            "Start-game order: FirstProfileAutorize" "Synced" "Start-game order: ProfileAutorizeComplete"
            "Start-game order: Complete" "Local backend stopped")
  if(run STREQUAL "new")
    list(APPEND steps "Login sync: a new profile" "Rider setup script: finish pressed" "First rider setup: complete")
  else()
    list(APPEND steps "Login sync: a returning player" "Content files downloaded: 0")
  endif()
  # The composition root's wiring faults (a service registered twice or resolved unregistered).
  foreach(fault "Services: registered twice" "Services: resolved but never registered" "Services: bootstrap step")
    string(FIND "${log}" "${fault}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${run} player's run logged a wiring fault:\n${log}")
    endif()
  endforeach()
  list(APPEND steps "Stand-ins in use: ")
  foreach(step ${steps})
    string(FIND "${log}" "${step}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${run} player's run never logged \"${step}\":\n${log}")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${PERSISTENT})
