# The game's compiled-in settings. Each is a cache variable MORVANE_<NAME> (./play -DMORVANE_<NAME>=...)
# and a constant of the generated header "platform/settings.h".

set(settings_constants "")

macro(morvane_setting name constant default meaning)
    set(MORVANE_${name} "${default}" CACHE STRING "${meaning}")
    string(APPEND settings_constants
        "\n/// ${meaning}\ninline constexpr std::string_view ${constant} = R\"setting(${MORVANE_${name}})setting\";\n")
endmacro()

morvane_setting(CLIENT_ID clientId "pd4hwqtr7bnkx2vcsy" "The game's identity at the platform services.")

configure_file(${PROJECT_SOURCE_DIR}/src/platform/settings.h.in
    ${PROJECT_BINARY_DIR}/generated/platform/settings.h @ONLY)
