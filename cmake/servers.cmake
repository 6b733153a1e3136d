# The local stand-ins for the hosted services: ormgard-services (sign-in, lobby, relay
# control and the relay's data plane) and ormgard-ranking (the reference ranking
# server). Each is a library of its rules and a small executable around it.
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)

# The lobby's and the relay's rules, without a transport: ormgard-services holds them
# behind its API, the in-memory fake of the game's tests on a virtual clock.
ormgard_library(ormgard_service_rules DIRS servers/rules DEPS ormgard_service_protocol ormgard_core)

# What both servers share: their HTTP front (connections, caps, deadlines, TLS) and
# their process life.
ormgard_library(ormgard_server_common DIRS servers/common
                DEPS ormgard_service_rules ormgard_core PkgConfig::httplib OpenSSL::SSL OpenSSL::Crypto CLI11::CLI11 SQLite::SQLite3
                     Threads::Threads)

ormgard_library(ormgard_services_server DIRS servers/services
                DEPS ormgard_server_common ormgard_service_rules ormgard_service_protocol CLI11::CLI11
                     PkgConfig::enet nlohmann_json::nlohmann_json Threads::Threads)
add_executable(ormgard-services servers/services/main.cpp)
target_link_libraries(ormgard-services PRIVATE ormgard_services_server)

ormgard_library(ormgard_ranking_server DIRS servers/ranking
                DEPS ormgard_server_common ormgard_service_protocol CLI11::CLI11 SQLite::SQLite3 OpenSSL::SSL
                     OpenSSL::Crypto
                     Threads::Threads)
add_executable(ormgard-ranking servers/ranking/main.cpp)
target_link_libraries(ormgard-ranking PRIVATE ormgard_ranking_server)

# A UDP proxy that delays, drops and blacks out datagrams by a seeded plan, between the
# game's processes and the relay in tests.
ormgard_library(ormgard_netimpair DIRS servers/netimpair DEPS ormgard_server_common ormgard_core Threads::Threads)
add_executable(ormgard-netimpair servers/netimpair/main.cpp)
target_link_libraries(ormgard-netimpair PRIVATE ormgard_netimpair CLI11::CLI11)
