#pragma once
// The words the screens and the records pass between them, spelled once: the screen keys held in
// CurrentForm, the game types, the players' statuses, the statistics engine's modes, the side panel's
// and the exchange's "everyone", the exchange file's kinds, the results file's word, and the access
// code of the hidden test controls.

#include <string>

namespace mk {

// What CurrentForm holds: the screen that is current, or the saving screen's mode.
namespace ScreenKey {
inline const std::string Main = "frmMain";
inline const std::string GameType = "frmGameType";
inline const std::string Gameboard = "frmGameboard";
inline const std::string ShadowCreate = "frmShadowCreate";
inline const std::string ShadowPlay = "frmShadowPlay";
inline const std::string ShadowComplete = "frmShadowComplete";
inline const std::string Shutdown = "frmShutdown";
inline const std::string ShutdownQuickSave = "frmShutdown-QuickSave";
inline const std::string ShutdownError = "frmShutdown-Error";
// The help screen opened over a screen: "frmCommonText-" and the screen's own key.
inline std::string HelpOver(const std::string& screen) {
    return "frmCommonText-" + screen;
}
} // namespace ScreenKey

// The game types, as GameType, the game records and the memory settings hold them.
namespace GameKind {
inline const std::string Practice = "Practice";
inline const std::string SelfChallenge = "Self-Challenge";
inline const std::string Competition = "Competition";
inline const std::string ShadowCreate = "Shadow-Create";
inline const std::string ShadowPlay = "Shadow-Play";
inline const std::string ShadowPlayComplete = "Shadow-Play-Complete";
} // namespace GameKind

// The three duels played through e-mailed files.
inline bool IsShadowType(const std::string& gameType) {
    return gameType == GameKind::ShadowCreate || gameType == GameKind::ShadowPlay ||
           gameType == GameKind::ShadowPlayComplete;
}

// The games that a seat wins or loses against the others.
inline bool IsCompetitionType(const std::string& gameType) {
    return gameType == GameKind::Competition || gameType == GameKind::ShadowPlay ||
           gameType == GameKind::ShadowPlayComplete;
}

// A roster entry's Status.
namespace PlayerStatus {
inline const std::string Active = "ACTIVE";
inline const std::string Retired = "RETIRED";
inline const std::string Transient = "TRANSIENT"; // known here only through received statistics
} // namespace PlayerStatus

// The statistics engine's modes.
namespace FoldMode {
inline const std::string Gameboard = "GAMEBOARD";
inline const std::string UpDownOthers = "UPDOWNOTHERS";
inline const std::string JustRank = "JUST-RANK";
} // namespace FoldMode

// The side panel's choice of every recorded game rather than one player's.
inline const std::string OverallChoice = "Overall";

// The kinds of exchange file, named by the first word of its line.
namespace ExchangeKind {
inline const std::string Game = "GAME";
inline const std::string Statistics = "STATISTICS";
} // namespace ExchangeKind

// The first word of a results file, which carries a "Shadow-Play" game back to its creator.
inline const std::string ShadowResultsWord = "SHADOW-PLAY";

// The files of a shadow duel: the recorded game the creator sends, the results that come back. Either
// is kept in the data folder under its name when its mail could not be sent.
inline const std::string ShadowOpponentFileName = "ShadowOpponent.txt";
inline const std::string ShadowResultsFileName = "ShadowResults.txt";

// The exchange screen's player lists: every player rather than one.
inline const std::string EverybodyChoice = "<Everybody>";

// Typed into the hidden boxes of the main menu and the gameboard, it opens their test controls.
inline const std::string AccessCode = "zarnoke";

} // namespace mk
