# Runs the main job twice on a fresh persistent folder (a new player, then the same player returning):
# the new player first plays the first tutorial (the offer taken, both queues' steps answered by the
# scripted player, back to the menu); the returning player is not offered it again. Each run must exit
# 0 and its log must show the menu, the login sync and the start-game order's
# Complete, then the match entry's opponent search finding a seeded opponent and paying the entry fee, and
# the MX race against that opponent's ghost: its start sequence state by state, the laps, the finish and the race
# time, all on the virtual clock, and the race recorded and stored by the backend; the returning player
# syncs as such and downloads no content. How much
# faster than real time the race runs is bench_race's figure, not a check here: a loaded or sanitized
# machine must not fail it.
file(REMOVE_RECURSE ${PERSISTENT})
file(MAKE_DIRECTORY ${PERSISTENT})
foreach(run new returning)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MX_PERSISTENT_DATA_PATH=${PERSISTENT} MX_DATA_PATH=${DATA} ${GAME} 300
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(log "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${run} player's run exited with ${rc}:\n${log}")
  endif()
  set(steps "Local backend started" "Scene loaded: Splash" "Scene loaded: _MenuScene_fixShirtPant"
            "Start-game order: FirstProfileAutorize" "Synced" "Start-game order: ProfileAutorizeComplete"
            "Start-game order: Complete" "Match: entering MX_D1_L1 of division 0_1"
            "Request: ?trackId=MX_D1_L1&division=1&mode=0&playerId=0&vehicleId=1975&suddenTrackId=MX_D1_SD"
            "Search popup: Start" "Search popup: Idle" "Opponent is: " "Pay Entry Fee: 50" "Search popup: Found"
            "Match: racing the found opponent "
            "Division 0_1: series on MX_D1_L1" "Match: entering MX_D1_L1 of division 0_1 through its card"
            "Start sequence: CinematicIntro" "Start sequence: InitStartTextInfo" "Start banner: MX_D1_L1 / ROUND 1/2"
            "Start sequence: StartTextsInfoProcessView" "Start sequence: CallGhostsReadyAtRandomTime"
            "Start sequence: AwaitAllReady" "Start sequence: AllReady" "Start sequence: RedState"
            "Start sequence: GreenState" "Start sequence: InRace" "Race camera: MX close" "Open Gate" "Race: lap 1 / 2" "Race: lap 2 / 2"
            "EndPointRiched" "Race complete: finished in " "Spin wheel: won " "Race sounds: " "StartinGates_fast x1" "TimerGreen x1"
            "4s_Start x2" "4s_Accelerate x" "replay rec started"
            "Race: replay posted to the game service: track MX_D1_L1, division 1"
            "Replays stored by the game service: " "Series: balances before: "
            "Series: race 1 on MX_D1_L1 " "Series: race 2 on MX_D1_L1 " "Series: settled, " "Series: balances after: "
            "Local backend stopped")
  if(run STREQUAL "new")
    list(APPEND steps "Login sync: a new profile" "Rider setup script: finish pressed" "First rider setup: complete"
                      "Start-game order: TutorialsOffer" "Tutorial: the run takes the tutorial offer"
                      "Scene loaded: Tutorial_v2" "Tutorial: step ButtonClickEvent \"Throttle\""
                      "Tutorial rider: presses ButtonGreenRoot" "Tutorial: step TriggerEnterEvent \"Table\""
                      "Tutorial: step CheckBackflipEvent \"Backflips\"" "Tutorial: step SetCompleteTutorialPrefs"
                      "State: TutorialFinish" "Tutorial: played to its end; back to the menu")
    # The tutorial comes before the order goes on to the login and the race.
    string(FIND "${log}" "Tutorial: played to its end" tutorial_end)
    string(FIND "${log}" "Start-game order: FirstProfileAutorize" login)
    if(tutorial_end EQUAL -1 OR NOT login GREATER tutorial_end)
      message(FATAL_ERROR "the new player's run did not play the tutorial before the login:\n${log}")
    endif()
  else()
    string(FIND "${log}" "Scene loaded: Tutorial_v2" again)
    if(NOT again EQUAL -1)
      message(FATAL_ERROR "the returning player was given the tutorial again:\n${log}")
    endif()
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
  # The states in their order, and a plausible race time.
  set(previous -1)
  foreach(state CinematicIntro InitStartTextInfo StartTextsInfoProcessView CallGhostsReadyAtRandomTime AwaitAllReady
                AllReady RedState GreenState InRace)
    string(FIND "${log}" "Start sequence: ${state}" at)
    if(NOT at GREATER previous)
      message(FATAL_ERROR "${run} player's run logged the start state ${state} out of order:\n${log}")
    endif()
    set(previous ${at})
  endforeach()
  # The returning player starts with the balances the new player's settled series left: its login sync
  # takes the coins (the match's entry fee is charged after it) and its series starts on the trophies.
  string(REGEX MATCH "Login sync: currencies merged, coins ([0-9]+)" merged "${log}")
  set(merged_coins "${CMAKE_MATCH_1}")
  string(REGEX MATCH "Series: balances before: [^\n]*trophies ([0-9]+)" before "${log}")
  set(before_trophies "${CMAKE_MATCH_1}")
  if(run STREQUAL "returning" AND NOT (merged_coins STREQUAL after_coins AND before_trophies STREQUAL after_trophies))
    message(FATAL_ERROR "the returning player started with coins ${merged_coins} and trophies ${before_trophies}, "
                        "not the settled ${after_coins} and ${after_trophies}:\n${log}")
  endif()
  string(REGEX MATCH "Series: balances after: coins ([0-9]+)[^\n]*trophies ([0-9]+)" after "${log}")
  set(after_coins "${CMAKE_MATCH_1}")
  set(after_trophies "${CMAKE_MATCH_2}")
  # The game service's reply to the settlement decides the trophies: it must agree with what the
  # settlement showed the player, or the count changes under the results panel.
  string(REGEX MATCH "Series: settled, [a-z]+; balances now: [^\n]*trophies ([0-9]+)" settled "${log}")
  if(NOT CMAKE_MATCH_1 STREQUAL after_trophies)
    message(FATAL_ERROR "${run} player's trophies went from the settled ${CMAKE_MATCH_1} to ${after_trophies}:\n${log}")
  endif()
  # The shipped sponsor catalogue reaches the race track's boards without a content sync: every surface
  # shows a logo of the catalogue.
  string(REGEX MATCH "Sponsors: ([0-9]+) logos placed on the track's ([0-9]+) sponsor surfaces" sponsors "${log}")
  if(NOT sponsors OR CMAKE_MATCH_1 EQUAL 0 OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "${run} player's track did not show the catalogue's logos on every sponsor surface:\n${log}")
  endif()
  string(REGEX MATCH "Race: finished in ([0-9]+)\\.[0-9]+ s" finished "${log}")
  if(NOT finished OR CMAKE_MATCH_1 LESS 10)
    message(FATAL_ERROR "${run} player's race time is missing or implausible:\n${log}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PERSISTENT})
