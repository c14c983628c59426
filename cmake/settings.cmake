# What a publisher sets when building the game. The values reach the code through platform/settings.h.

set(LANTERNHOLD_SERVER "http://127.0.0.1:3000" CACHE STRING "Endpoint of the notice and cloud-save server")
set(LANTERNHOLD_ACCESS_TOKEN "" CACHE STRING "Access token sent with every cloud-save request")
set(LANTERNHOLD_AD_GAME_ID "" CACHE STRING "Game identifier for the first ad service")
set(LANTERNHOLD_AD_APP_ID "" CACHE STRING "App identifier for the second ad service")
set(LANTERNHOLD_AD_APP_KEY "" CACHE STRING "App key for the second ad service")
set(LANTERNHOLD_AD_PLACEMENT_ID "rewarded" CACHE STRING "Placement that the second ad service plays")
set(LANTERNHOLD_START_MONEY 5000 CACHE STRING "Money of a new game")
set(LANTERNHOLD_START_TICKETS 50 CACHE STRING "Black-market tickets of a new game")
