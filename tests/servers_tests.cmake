# The servers' own tests, and the tests of their clients in platform/ and app/, start the
# server executables: they find them through these paths.
ormgard_test_area(servers DIRS servers LIBS ormgard_services_server ormgard_ranking_server ormgard_service_rules
                  ormgard_netimpair ormgard_platform)
foreach(exe servers_nettests platform_nettests app_nettests)
  if(TARGET ${exe})
    target_compile_definitions(${exe} PRIVATE
      ORMGARD_SERVICES_EXE="$<TARGET_FILE:ormgard-services>"
      ORMGARD_RANKING_EXE="$<TARGET_FILE:ormgard-ranking>")
    add_dependencies(${exe} ormgard-services ormgard-ranking)
  endif()
endforeach()
