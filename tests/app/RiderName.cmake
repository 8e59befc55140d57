# The rider's name from the first rider setup survives: after a new player's run the local backend holds
# the name the setup chose, and after the returning player's run (whose login sync takes the backend's
# name) the game still has it. A bad rider script stops the run at once with exit code 2.
file(REMOVE_RECURSE ${PERSISTENT})
file(MAKE_DIRECTORY ${PERSISTENT})
file(WRITE ${PERSISTENT}/rider_setup.json
     "{\"nickname\": \"Vesna\", \"jerseyNumber\": \"12\", \"jerseyName\": \"Vesna\", \"buttpatch\": 2}\n")

function(run_game label)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${PERSISTENT} MX_DATA_PATH=${DATA} ${GAME} 300
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(run_rc ${rc} PARENT_SCOPE)
  set(run_log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_value label db query expected)
  execute_process(COMMAND ${SQLITE_VALUE} ${db} "${query}" RESULT_VARIABLE rc OUTPUT_VARIABLE value
                  ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT value STREQUAL expected)
    message(FATAL_ERROR "${label}: expected \"${expected}\", found \"${value}\" (${rc}) ${err}")
  endif()
endfunction()

set(backend_db ${PERSISTENT}/local_backend/backend.sqlite)
set(prefs_db ${PERSISTENT}/prefs.sqlite)

run_game(new)
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "new player's run exited with ${run_rc}:\n${run_log}")
endif()
expect_value("the backend after the new player's run" ${backend_db} "SELECT nickname FROM players WHERE id IN (SELECT player_id FROM devices)" "Vesna")

run_game(returning)
if(NOT run_rc EQUAL 0)
  message(FATAL_ERROR "returning player's run exited with ${run_rc}:\n${run_log}")
endif()
expect_value("the game after the returning player's run" ${prefs_db}
             "SELECT value FROM prefs WHERE key = 'newNickname'" "Vesna")
expect_value("the backend after the returning player's run" ${backend_db} "SELECT nickname FROM players WHERE id IN (SELECT player_id FROM devices)" "Vesna")
string(FIND "${run_log}" "Vesna" logged)
if(NOT logged EQUAL -1)
  message(FATAL_ERROR "the run logged the rider's name:\n${run_log}")
endif()

# A bad script: refused before the first scene, not after a minute of waiting.
file(REMOVE_RECURSE ${PERSISTENT})
file(MAKE_DIRECTORY ${PERSISTENT})
file(WRITE ${PERSISTENT}/rider_setup.json "{\"nickname\": \"Vesna\", \"buttpatch\": -1}\n")
string(TIMESTAMP started "%s")
run_game(bad)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
if(NOT run_rc EQUAL 2)
  message(FATAL_ERROR "a bad rider script gave exit code ${run_rc}, not 2:\n${run_log}")
endif()
string(FIND "${run_log}" "\"buttpatch\" outside 0 to 4" said)
if(said EQUAL -1)
  message(FATAL_ERROR "a bad rider script was not named as such:\n${run_log}")
endif()
if(took GREATER 20)
  message(FATAL_ERROR "a bad rider script took ${took} s to refuse")
endif()
file(REMOVE_RECURSE ${PERSISTENT})
