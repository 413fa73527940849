/*
 * Builds the help sections once, in the fixed order the help text walks them, and hands the table
 * out by reference. Each section carries its title, the width of the dash line drawn under it and
 * its text lines, where an empty string marks a blank line rather than text. Entry 0 is an empty
 * placeholder, so a section's number is its index, which the key table's section lists use
 * directly. The skill section's lines are not written here but taken from SkillHelpLines when the
 * table is built.
 */
#include "core/help/HelpSections.h"

namespace mk {
namespace {

// clang-format off
std::array<HelpSection, HelpSectionCount + 1> MakeSections() {
    // The braces list thirteen entries in index order: the empty entry 0, then sections 1 to 12.
    // Moving an entry changes what every key naming its number shows, and listing fewer entries
    // than HelpSectionCount + 1 would leave the trailing sections empty. Each dash count is a
    // fixed number written beside its title, not the title's length; for example, "Play A Game"
    // gets 48 dashes. Long lines are split into adjacent string literals that the language joins
    // into one line, so one help line may span several source lines. Only a separate "" entry
    // makes a blank line.
    return {{
        {},
        {"In The Beginning", 30, {
            "Before you can play a game you must create a player.",
        }},
        {"Play A Game", 48, {
            "Player1, Player2, Player3, Player4 -> Change to the appropriate player who would like to play.",
            "Password -> Each player types his own password beside his name.",
            "",
            "Practice, Self-Challenge, Competition, Shadow Opponent -> Choose the type of game, then the "
            "number of players beside it.",
            "Click a type's name to read what it is.",
            "Practice records nothing. Self-Challenge and Competition games are recorded and counted into "
            "the statistics; in a competition the highest total wins.",
            "Shadow Opponent -> Create a duel, play one you received, or complete one whose results came "
            "back: the games travel between the two computers by e-mail.",
            "",
            "Let's Play! -> Checks every seat and password and opens the gameboard.",
            "Go Back -> Returns to the main menu.",
            "Help -> Shows this section beside the screen.",
            "",
            "The screen remembers the last game type, number of players and players for the next game.",
        }},
        {"Look at Player Stats", 32, {
            "Purpose: To view how you rank against your opponents.",
            "Player -> Choose the player whose statistics you would like to see.",
            "",
            "Experience, Skill, Quality Pts, Rank -> The player's experience level, skill rating, quality "
            "points out of 104 and his place among all players by quality points.",
            "",
            "Total Games Played, Pct of Total Games, Creditability -> His completed games, their share of "
            "all completed games, and the share of his games that he completed.",
            "",
            "Overall Rank Avg, Rank, Highest Overall Rank -> His overall ranking among the players with 10 "
            "or more completed games.",
            "",
            "OVERALL -> Point average and high score with its date over all his games, with their ranks.",
            "",
            "COMPETITION -> Games played, point average, high score, won-lost record and its percentage in "
            "competition games.",
            "",
            "SELF CHALLENGE -> Games played, point average and high score in self-challenge games.",
            "",
            "HITS -> For every score line: the average, its rank, the best score and the share of games in "
            "which the line scored.",
            "",
            "Skill Evaluate -> Rates the player on 13 skill levels and stores his rating and quality points "
            "(see Skill Evaluate below).",
            "",
            "The screen shows the player you looked at last when it opens again.",
            "",
            "*** Player cannot view their stats until they play 10 games.",
        }},
        {"Look At Game Stats", 32, {
            "Purpose: View game averages, which player holds the records, and which player has the most records.",
        }},
        {"Create A Player", 26, {
            "New Player -> You can enter a player name only with certain characters. Letters, digits, "
            "underscores and dashes are allowed, at most 8 of them.",
            "",
            "Computer -> A name for this computer (i.e. YourName_CPU, 'Bek_CPU' 'Marsi_CPU'). Once it is "
            "set, the box shows it and cannot be changed.",
            "",
            "Password, Password Again -> Type the new player's password twice; every character shows as "
            "\"*\".",
            "",
            "OK -> Creates the player. The first player created becomes the administrator.",
            "",
            "Clear -> Empties the boxes.",
        }},
        {"Retire Player", 29, {
            "Retire Player -> Chose player you would like to delete.",
            "",
            "Password -> Type the player's own password or the administrator's password.",
            "",
            "Retire -> After you confirm, the player is retired and all his game records are deleted. His "
            "name stays taken.",
            "",
            "Clear -> Empties the password box.",
        }},
        {"Password Change", 29, {
            "Player -> Select player whose password you would like to change.",
            "",
            "Old -> Type the player's present password.",
            "",
            "New -> Type the new password, at most 8 characters.",
            "",
            "New Again -> Type the new password once more to confirm it.",
            "",
            "Save -> Stores the new password; it is written to disk with the other records at the next save.",
        }},
        {"Upload/Download With Others", 48, {
            "Purpose: To share statistics and games with other players.",
            "",
            "Save -> Writes the game records or the statistics of one player or of everybody to an exchange "
            "file, in the Floppy folder of your home folder or at a place you choose.",
            "",
            "E-mail -> Sends the exchange file as an attachment through this computer's mail transport.",
            "",
            "Load -> Reads an exchange file that another computer wrote.",
            "",
            "Commit -> Merges the loaded records into yours: received games are added and counted into the "
            "statistics; received statistics replace or join yours, and their players become transient.",
            "",
            "A damaged file, or one from another program, is refused and changes nothing.",
            "",
            "Merged records are written to disk with the other records at the next save.",
        }},
        {"File Management", 30, {
            "Purpose: To monitor the size of the files the application uses. The main menu's Game Memory "
            "shows how full the game records are.",
            "",
            "The game records hold 9999 games. When they are full, only Retire A Player is offered: "
            "retiring a player deletes his game records and makes room.",
            "",
            "The records live in the folder \"Kelvaro Ambrel 2002\" under ~/.local/share (under "
            "$XDG_DATA_HOME when it is set).",
        }},
        {"Save Continue", 24, {
            "Purpose: To save game files while the game is open. Save and Continue writes every record file "
            "and returns to the main menu.",
        }},
        {"GAMEBOARD", 48, {
            "There are a total of 12 rounds.",
            "Maximum of 3 rolls per round.",
            "",
            "To roll dice click the <Roll> buttons on either side of the screen.",
            "To Cash Out (make a choice on how you want to score) focus on left grid or right grid click on "
            "the action you would like choose (6s, Vok's Run, 3 of a kind). Then click on <Cash Out>.",
            "",
            "Action Definitions",
            "5 of a kind-> Get the same five values for all of the dice. 6 6 6 6 6, 5 5 5 5 5, etc.",
            "4 of a kind -> Get the same four values for all of the dice. 6 6 6 6, 5 5 5 5, etc. In any "
            "order ( 1 2 1 1 1).",
            "Voks Run -> Get dice values in ascending or descending order. 6 5 4 3 2, 1 2 3 4 5.. In any "
            "order (2 5 1 4 3).",
            "Full House -> 3 of a kind and 2 of a kind. 2 2 5 5 5, 6 6 6 1 1. In any order ( 4 3 4 4 3).",
            "3 of a kind -> Get the same three values for all of the dice. 6 6 6, 5 5 5, etc. In any order "
            "( 3 4 1 4 4).",
            "?chance -> Total of all dice shown. (3 5 1 3 2) would equal 14 points.",
            "",
            "6s -> Total of all sixes rolled. (6 4 3 6 6) would equal 18 points since 3, 6s were rolled.",
            "5s -> Total of all fives rolled.",
            "4s -> Total of all fours rolled.",
            "3s -> Total of all threes rolled.",
            "2s -> Total of all twos rolled.",
            "1s -> Total of all ones rolled.",
            "",
            "**In all cases the higher the value, the more points it is worth.",
        }},
        {"Skill Evaluate", 23, SkillHelpLines()},
    }};
}
// clang-format on

} // namespace

// Every caller gets the same table, so lines and dash counts are changed only in MakeSections, and
// the returned reference stays valid for the rest of the run.
const std::array<HelpSection, HelpSectionCount + 1>& HelpSections() {
    // A function-local static is built on the first call only, and C++ runs that initialization
    // once even when several threads reach it together. SkillHelpLines is therefore called at the
    // first help request, and later calls return the same table without rebuilding it.
    static const std::array<HelpSection, HelpSectionCount + 1> sections = MakeSections();
    return sections;
}

} // namespace mk
