# mx_game's command line as a user meets it: --help prints the usage, exits 0 and touches nothing; each
# bad argument exits 2 with a message that names the fault, before anything starts.
set(PERSISTENT ${WORK}/cli_persistent)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_game expect_rc expect_text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${PERSISTENT} ${GAME} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  if(NOT rc EQUAL expect_rc)
    message(FATAL_ERROR "mx_game ${ARGN}: exit ${rc}, expected ${expect_rc}:\n${out}${err}")
  endif()
  string(FIND "${out}${err}" "${expect_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mx_game ${ARGN}: no \"${expect_text}\" in:\n${out}${err}")
  endif()
  if(EXISTS ${PERSISTENT})
    message(FATAL_ERROR "mx_game ${ARGN} created the persistent folder")
  endif()
endfunction()

run_game(0 "Usage: mx_game [OPTIONS] [SECONDS]" --help)
run_game(0 "--ride" -h)
# arguments (separated by spaces) | message
set(cases
  "abc|run length \"abc\" is not a number"
  "-5|run length -5 is out of range: 1 to 3600 s"
  "5000|run length 5000 is out of range: 1 to 3600 s"
  "0|run length 0 is out of range"
  "nan|run length \"nan\" is not a number"
  "--ride --speed 1000|speed 1000 is out of range: 0 to 40 m/s"
  "--ride --speed -1|speed -1 is out of range"
  "--ride --speed|--speed: 1 required"
  "--speed 10|--speed requires --ride"
  "--flip|--flip requires --ride"
  "--crash|--crash requires --ride"
  "--ride --crash --flip|excludes"
  "--bogus|The following argument was not expected: --bogus"
  "10 20|The following argument was not expected: 20"
  "--log-level loud|unknown level \"loud\""
  "--verbose --quiet|--verbose excludes --quiet")
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} arguments)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 text)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  run_game(2 "${text}" ${arguments})
endforeach()
file(REMOVE_RECURSE ${WORK})
