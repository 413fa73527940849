# The layering of the sources, checked whenever the build is configured: a file that includes a layer
# above its own, in quotes or in angle brackets, stops the configuration with the file and the include
# named.
#   core never includes gui, a widget or a Qt GUI header; inside core:
#     exchange -> game and stats -> records -> util -> platform, and help, editor -> records: the
#     seams to the system (platform) stand on nothing of the project's own;
#     shadow (the shadow duel's files, checks and mails) -> exchange (the received records' shapes) and
#     game (the scoring); nothing below it includes shadow;
#   a private folder is open only to the folder that holds it: core/stats/ranking, the ranking's
#     speed code, to core/stats;
#   gui includes any of core; inside gui:
#     app -> game -> stats -> help -> widgets (the board shows the statistics), app -> roster -> help,
#     app -> exchange -> help, app -> editor -> help: every screen can open the help screen.
function(mk_check_layering source_root)
  file(GLOB_RECURSE sources RELATIVE ${source_root} CONFIGURE_DEPENDS
    ${source_root}/core/*.h ${source_root}/core/*.cpp ${source_root}/gui/*.h ${source_root}/gui/*.cpp)
  set(allowed_core_shadow shadow exchange game records util platform)
  set(allowed_core_exchange exchange game stats records util platform)
  set(allowed_core_game game stats records util platform)
  set(allowed_core_stats stats records util platform)
  set(allowed_core_records records util platform)
  set(allowed_core_util util platform)
  set(allowed_core_platform platform)
  set(allowed_core_help help records util platform)
  set(allowed_core_editor editor records util platform)
  set(allowed_gui_app app game stats roster exchange editor help widgets)
  set(allowed_gui_game game stats help widgets)
  set(allowed_gui_stats stats help widgets)
  set(allowed_gui_roster roster help widgets)
  set(allowed_gui_exchange exchange help widgets)
  set(allowed_gui_editor editor help widgets)
  set(allowed_gui_help help widgets)
  set(allowed_gui_widgets widgets)
  set(private_folders core/stats/ranking)
  set(problems "")
  foreach(source ${sources})
    string(REGEX MATCH "^(core|gui)/([a-z]+)/" _ ${source})
    set(side ${CMAKE_MATCH_1})
    set(layer ${CMAKE_MATCH_2})
    file(STRINGS ${source_root}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
      if(line MATCHES "[\"<]\\.\\./")
        list(APPEND problems "${source}: ${line} (relative include across folders)")
      elseif(side STREQUAL "core" AND (line MATCHES "<(QtWidgets|QtGui)/" OR line MATCHES "<Q(Widget|Application|Dialog|Label|Color|Font|Palette|Painter|Pixmap|Icon|Cursor|MessageBox|FileDialog|LineEdit|PushButton|ComboBox|TableView|DesktopServices|GuiApplication)[>.]"))
        list(APPEND problems "${source}: ${line} (a widget or GUI header in core)")
      elseif(side STREQUAL "core" AND line MATCHES "[\"<]gui/")
        list(APPEND problems "${source}: ${line} (core includes gui)")
      elseif(line MATCHES "[\"<]${side}/([a-z]+)/")
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST allowed_${side}_${layer})
          list(APPEND problems "${source}: ${line} (${side}/${layer} includes ${side}/${target})")
        endif()
      endif()
      foreach(private ${private_folders})
        get_filename_component(owner ${private} DIRECTORY)
        if(line MATCHES "[\"<]${private}/" AND NOT source MATCHES "^${owner}/")
          list(APPEND problems "${source}: ${line} (${private} is private to ${owner})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "Includes against the layering:\n  ${text}")
  endif()
endfunction()
