# The game's subsystems, lowest first. An include, and a link, points only down this list: what a lower
# subsystem needs of a higher one is an interface in the lower folder that the higher one implements.
set(MX_SUBSYSTEMS frame account content riding race levels replays customization rewards social presentation)

# mx_subsystem_of(target out): the subsystem of a game_<subsystem>[_part] target; empty for others.
function(mx_subsystem_of target out)
  set(result "")
  if(target MATCHES "^game_([a-z]+)")
    set(result ${CMAKE_MATCH_1})
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# mx_check_subsystem_links(): fails the configure step when a game_ target links a game_ target of a
# higher subsystem. Call once every src/ target exists.
function(mx_check_subsystem_links)
  get_property(targets GLOBAL PROPERTY MX_GAME_TARGETS)
  foreach(target ${targets})
    mx_subsystem_of(${target} sub)
    list(FIND MX_SUBSYSTEMS "${sub}" rank)
    if(rank LESS 0)
      list(JOIN MX_SUBSYSTEMS ", " order)
      message(FATAL_ERROR "${target}: src/${sub} is not one of the subsystems: ${order}")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link ${links})
      mx_subsystem_of("${link}" linked)
      if(linked STREQUAL "")
        continue()
      endif()
      list(FIND MX_SUBSYSTEMS "${linked}" linkedRank)
      if(linkedRank GREATER rank)
        message(FATAL_ERROR "${target} (${sub}) links ${link} (${linked}), a higher subsystem: "
                            "give ${sub} an interface that ${linked} implements instead")
      endif()
    endforeach()
  endforeach()
endfunction()
