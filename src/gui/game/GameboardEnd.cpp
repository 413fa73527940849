#include "core/game/GameEnd.h"
#include "core/game/GameRows.h"
#include "core/game/GameStorage.h"
#include "core/platform/Files.h"
#include "core/records/Words.h"
#include "core/records/World.h"
#include "core/shadow/ShadowFile.h"
#include "gui/game/DiceTray.h"
#include "gui/game/frmGameComplete.h"
#include "gui/game/frmGameType.h"
#include "gui/game/frmGameboard.h"
#include "gui/game/shadow/ShadowMail.h"
#include "gui/game/shadow/frmShadowComplete.h"
#include "gui/game/shadow/frmShadowPlay.h"
#include "gui/widgets/Screens.h"

// The end of a game, the way on from there, closing the board and its error exit.
namespace mk {
namespace {

const std::string GameComplete = "Game complete!";
const std::string MailFailed =
    "Game complete! However, game was not sent to opponent. The e-mail can only be generated through this "
    "computer's mail system. Please make sure your computer can send e-mail or e-mail will not be generated!";

// A duel's mail that failed leaves its file for the player to send; he is told where it is.
std::string MailDetail(const ShadowMailResult& mail, const std::string& sentDetail) {
    if (mail.sent)
        return sentDetail;
    if (mail.keptAt.empty())
        return MailFailed;
    return MailFailed + " The file has been kept as \"" + PathForDisplay(mail.keptAt) +
           "\": attach it to an e-mail to your opponent yourself.";
}

} // namespace

void frmGameboard::EndGame() {
    dice_->SetIndicator("GAME COMPLETE!");
    DrawTurn();

    CloseGame(world_, game_);

    std::string detail = GameComplete;
    if (world_.GameType == GameKind::ShadowCreate) {
        detail =
            MailDetail(EmailShadowGame(world_, *this), "Game complete! Game has been sent to your opponent!");
    } else {
        RecordPlayedGame(world_, game_);
        // The results go back however full the game records are: the creator waits for them.
        if (world_.GameType == GameKind::ShadowPlay) {
            detail = MailDetail(EmailShadowResults(world_, *this),
                                "Game complete! Records of this game has been sent to your opponent!");
            InitShadowRecord(world_.store);
        }
    }
    SetMousePointer(PointerHourglass);
    FinishEndOfGame(detail);
}

// Starts the wait for the end-of-game dialog and prepares the dialog, loaded but not shown yet.
void frmGameboard::FinishEndOfGame(const std::optional<std::string>& detailMessage) {
    tmrEndGame->setEnabled(true);
    frmGameComplete& dialog = screens_.get<frmGameComplete>();
    dialog.SetGameType(world_.GameType);
    if (detailMessage)
        dialog.SetDetailMessage(*detailMessage);
}

void frmGameboard::tmrEndGame_Timer() {
    SetMousePointer(PointerNormal);
    tmrEndGame->setEnabled(false);
    screens_.showModal<frmGameComplete>();
    if (PlayAgain == 1 && SameType == 1) {
        // Another game of the same kind must fit in the tables as a game from the setup must;
        // when it does not, the player is told so and chooses again on the setup.
        if (!CheckRoomForGame(world_.store, world_.GameType, SeatCount(world_), SeatedPlayers(world_)))
            LeaveFor(ScreenKey::GameType);
        else if (world_.GameType == GameKind::ShadowPlay)
            LeaveFor(ScreenKey::ShadowPlay);
        else if (world_.GameType == GameKind::ShadowPlayComplete)
            LeaveFor(ScreenKey::ShadowComplete);
        else
            StartGame();
    } else if (PlayAgain == 1 && SameType == 0) {
        LeaveFor(ScreenKey::GameType);
    } else {
        world_.GameType.clear();
        LeaveFor(ScreenKey::Main);
    }
}

// Names the next screen, unloads the board and shows that screen.
void frmGameboard::LeaveFor(const std::string& nextForm) {
    world_.CurrentForm = nextForm;
    leaving_ = true;
    Unload();
    if (nextForm == ScreenKey::Main)
        screens_.ShowMainMenu();
    else if (nextForm == ScreenKey::GameType)
        screens_.show<frmGameType>();
    else if (nextForm == ScreenKey::ShadowPlay)
        screens_.show<frmShadowPlay>();
    else if (nextForm == ScreenKey::ShadowComplete)
        screens_.show<frmShadowComplete>();
}

void frmGameboard::Form_Unload(bool& cancel) {
    if (world_.CurrentForm == ScreenKey::Gameboard) {
        cancel = true;
        return;
    }
    for (FormTimer* timer : Timers())
        timer->setEnabled(false);
    if (!RecordsAnAbandonedGame())
        return;
    // A close by the user that got through, or the end of the session: a game still running is recorded
    // as abandoned. After the user's close the program goes on at the main menu, where leaving saves
    // everything; at the session's end the saving screen is on its way.
    const bool recorded = WithErrorExit([&] { RecordAbandonedGame(world_, game_); });
    if (recorded && world_.CurrentForm != ScreenKey::Shutdown)
        screens_.ShowMainMenu();
}

bool frmGameboard::RecordsAnAbandonedGame() const {
    // Leaving for the next screen, the game has ended; after a run-time error its rows are not trusted.
    return world_.CurrentForm != ScreenKey::ShutdownError && !leaving_;
}

void frmGameboard::RecordGameLeftUnseen() {
    if (RecordsAnAbandonedGame())
        RecordAbandonedGame(world_, game_);
}

bool frmGameboard::PrepareErrorExit() {
    if (IsUnloaded())
        return false;
    leaving_ = true; // the board's own close must not record the game or open the menu
    return true;
}

} // namespace mk
