# Fails when a source includes what its layer may not: dependencies point down only.
#   battle/sim      nothing above it (session, render, control, content, the profile, the
#                   app, online play), and no drawing, animation, UI, input or sound module
#                   or media library: peers that draw differently must simulate alike
#   battle/session  nothing of render, control, the app or online play
#   battle/render   nothing of control, the app or online play
#   battle/control  nothing of the app or online play
#   online          nothing of the app
#   content         nothing of the battle above the simulation, the app or online play
#   platform        nothing of the game
# Run as: cmake -DROOT=<source tree> -P check_layers.cmake
set(above_sim "battle/(session|render|control)/|content/|profile/|app/|online/|platform/prefs/")
set(rules
  "battle/sim|${above_sim}|platform/(render|anim|ui|input|audio|terrain|physics)/|SDL|GL/|GLES|EGL/|epoxy/"
  "battle/session|battle/(render|control)/|app/|online/"
  "battle/render|battle/control/|app/|online/"
  "battle/control|app/|online/"
  "online|app/"
  "content|battle/(session|render|control)/|app/|online/"
  "platform|battle/|content/|profile/|app/|online/")
set(offenders)
foreach(rule IN LISTS rules)
  string(FIND "${rule}" "|" cut)
  string(SUBSTRING "${rule}" 0 ${cut} folder)
  math(EXPR from "${cut} + 1")
  string(SUBSTRING "${rule}" ${from} -1 forbidden)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS sources)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*[<\"](${forbidden})")
        file(RELATIVE_PATH shown "${ROOT}" "${file}")
        list(APPEND offenders "${shown} (${folder}): ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Includes against the layers:\n${report}")
endif()
