# The layering check (cmake/Layering.cmake) on small source trees: one that keeps the layering with
# every spelling of an include, and one for each way of including a layer above its own or a folder
# private to another, which the check must refuse whether the path is written in quotes or in angle
# brackets. Each tree is
# configured as a project of its own, as the game's sources are.
#   cmake -DWORK_DIR=<scratch folder> -P LayeringTest.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(layering ${CMAKE_CURRENT_LIST_DIR}/../../cmake/Layering.cmake ABSOLUTE)

# Writes a tree of one include per "path:include" pair, configures it, and compares the verdict.
function(expect_layering verdict name)
  set(tree ${WORK_DIR}/${name})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/CMakeLists.txt
    "cmake_minimum_required(VERSION 3.25)\n"
    "project(${name} LANGUAGES NONE)\n"
    "include(${layering})\n"
    "mk_check_layering(\${CMAKE_SOURCE_DIR}/src)\n")
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 include)
    file(APPEND ${tree}/src/${path} "#include ${include}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${tree}/build
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(verdict STREQUAL "kept" AND NOT result EQUAL 0)
    message(SEND_ERROR "${name}: refused a tree that keeps the layering:\n${errors}")
  elseif(verdict STREQUAL "refused" AND NOT errors MATCHES "Includes against the layering")
    message(SEND_ERROR "${name}: let an include against the layering through:\n${errors}")
  endif()
endfunction()

expect_layering(kept "downward-includes"
  "core/stats/A.cpp:\"core/records/World.h\""
  "core/stats/A.cpp:<core/util/Text.h>"
  "core/game/B.cpp:<core/stats/PlayerRanking.h>"
  "gui/app/C.cpp:<gui/game/frmGameboard.h>"
  "gui/roster/D.cpp:<core/records/Roster.h>"
  "gui/game/E.cpp:<QWidget>"
  "core/exchange/F.cpp:\"core/game/Scoring.h\""
  "gui/exchange/G.cpp:\"gui/help/OpenHelp.h\""
  "gui/app/H.cpp:\"gui/editor/frmRecordManipulate.h\""
  "core/util/I.cpp:\"core/platform/RunTimeError.h\""
  "core/stats/J.cpp:<core/stats/ranking/PlayerStandings.h>"
  "core/stats/ranking/K.cpp:\"core/stats/ranking/SameText.h\""
  "core/shadow/L.cpp:\"core/exchange/ExchangeFile.h\""
  "core/shadow/L.cpp:<core/game/GameState.h>"
  "gui/game/M.cpp:\"core/shadow/ShadowReceive.h\"")
expect_layering(refused "core-up-in-quotes" "core/records/A.cpp:\"core/stats/PlayerRanking.h\"")
expect_layering(refused "core-up-in-brackets" "core/records/A.cpp:<core/stats/PlayerRanking.h>")
expect_layering(refused "gui-in-core-in-brackets" "core/util/A.h:<gui/app/Startup.h>")
expect_layering(refused "gui-up-in-brackets" "gui/roster/A.cpp:<gui/game/frmGameType.h>")
expect_layering(refused "widget-in-core" "core/game/A.cpp:<QWidget>")
expect_layering(refused "help-up-to-exchange" "gui/help/A.cpp:\"gui/exchange/frmUpDownOthers.h\"")
expect_layering(refused "game-up-to-exchange" "core/game/A.cpp:\"core/exchange/ExchangeFile.h\"")
expect_layering(refused "exchange-up-to-shadow" "core/exchange/A.cpp:\"core/shadow/ShadowFile.h\"")
expect_layering(refused "game-up-to-shadow" "core/game/A.cpp:<core/shadow/ShadowChecks.h>")
expect_layering(refused "platform-up-to-util" "core/platform/A.cpp:\"core/util/Text.h\"")
expect_layering(refused "private-ranking-in-quotes" "core/exchange/A.cpp:\"core/stats/ranking/PlayerStandings.h\"")
expect_layering(refused "private-ranking-in-brackets" "gui/stats/A.cpp:<core/stats/ranking/SameText.h>")
