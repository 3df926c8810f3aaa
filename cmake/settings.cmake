# The game's compiled-in settings. Each is a cache variable MORVANE_<NAME> (./play -DMORVANE_<NAME>=...)
# and a constant of the generated header "platform/settings.h".

set(settings_constants "")

macro(morvane_setting name constant default meaning)
    set(MORVANE_${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND settings_constants
        "\n/// ${meaning}\ninline constexpr std::string_view ${constant} = R\"setting(${MORVANE_${name}})setting\"sv;\n")
endmacro()

macro(morvane_number_setting name constant default meaning)
    set(MORVANE_${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND settings_constants "\n/// ${meaning}\ninline constexpr int ${constant} = ${MORVANE_${name}};\n")
endmacro()

morvane_setting(CLIENT_ID clientId "pd4hwqtr7bnkx2vcsy" "The game's identity at the platform services.")
morvane_setting(CLIENT_TOKEN clientToken "Rk2mWq8TzLp4NcXv7HbJd3FsYg9QaEuTn5KoVi6B"
    "The token that goes with the client id.")
morvane_setting(SERVER_ADDRESS serverAddress ""
    "A shared service, as https://host:port. Empty: the game runs the service itself.")
morvane_setting(ANNOUNCEMENT_ADDRESS announcementAddress "" "The announcement server. Empty: the same service.")
morvane_setting(GIFT_CODE_ADDRESS giftCodeAddress ""
    "A gift-code server of another make, which is not told the session. Empty: the same service.")
morvane_setting(PLATFORM_NAME platformName "Morvane" "The name of the platform that the game is published on.")

morvane_number_setting(AD_MEDIA_ID adMediaId 1000001 "The game's number at the ad service.")
morvane_setting(AD_MEDIA_KEY adMediaKey "0000000000000000000000000000000000000000000000000000000000000000"
    "The key that goes with the media id. The ad stand-in takes any.")
morvane_setting(AD_CHANNEL adChannel "direct" "The distribution channel that the ad service is told.")
morvane_number_setting(AD_SPACE_ID adSpaceId 1000002 "The ad space of the rewarded video.")

morvane_setting(VIP_MARKER vipMarker "VIP" "The vipType of a player whom a gift code has made a VIP. Never 1.")

morvane_setting(WORLD_BOSS_START worldBossStart "2023-11-17 08:00:00" "The world-boss event's first second, in local time.")
morvane_setting(WORLD_BOSS_END worldBossEnd "2023-11-30 23:59:59" "The world-boss event's last second, in local time.")
foreach(moment MORVANE_WORLD_BOSS_START MORVANE_WORLD_BOSS_END)
    if(NOT ${moment} MATCHES "^[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$")
        message(FATAL_ERROR "${moment} must be written like 2023-11-17 08:00:00")
    endif()
endforeach()

string(APPEND settings_constants "\n/// The activity ids of the gift-code reward rows, row 1 first.\n"
    "inline constexpr std::array<std::string_view, 50> activityIds{\n")
foreach(row RANGE 1 50)
    math(EXPR serial "100000 + ${row}")
    set(MORVANE_ACTIVITY_ID_${row} "MorvaneGiftRow${serial}" CACHE STRING "The activity id of reward row ${row}.")
    string(APPEND settings_constants "    \"${MORVANE_ACTIVITY_ID_${row}}\",\n")
endforeach()
string(APPEND settings_constants "};\n")

configure_file(${PROJECT_SOURCE_DIR}/src/platform/settings.h.in
    ${PROJECT_BINARY_DIR}/generated/platform/settings.h @ONLY)
