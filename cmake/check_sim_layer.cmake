# Fails when a source of the battle simulation includes a drawing, animation, UI, input
# or sound module, or a media library: peers that draw differently must simulate alike.
file(GLOB_RECURSE sources "${SIM_DIR}/*.h" "${SIM_DIR}/*.cpp")
set(offenders)
foreach(file IN LISTS sources)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "platform/(render|anim|ui|input|audio|terrain|physics)/"
       OR line MATCHES "[<\"](SDL|GL/|GLES|EGL/|epoxy/)")
      list(APPEND offenders "${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "The battle simulation includes media modules:\n${report}")
endif()
