/*
 * Sends the two mails that close a shadow duel and reports the outcome as {sent, keptAt}.
 * SendShadowGame stamps the end time, saves the shadow record and mails that saved file to the
 * opponent. SendShadowResults builds the results text first, then tries to mail it from a private
 * temporary folder. Only when that fails does it write the text into the data folder for the
 * player to send himself.
 */
#include "core/shadow/ShadowSend.h"

#include <QTemporaryDir>

#include "core/platform/Clock.h"
#include "core/platform/Files.h"
#include "core/platform/Mailer.h"
#include "core/platform/RunTimeError.h"
#include "core/records/Words.h"
#include "core/shadow/ShadowFile.h"
#include "core/shadow/ShadowResults.h"

namespace mk {
namespace {

const std::string ShadowGameSubject = "MirraboKelvaro Shadow Opponent";
const std::string ShadowGameBody =
    "I would like to challenge you to a duel. My game has been saved as a file. Save the file I have "
    "attached in the e-mail to your hard drive. Goto Play a Game, Click Shadow Opponent-Play, Assign the "
    "file name to the downloaded file, Then Play. Once you finish the game a winner will be declared. An "
    "e-mail will be automatically generated from you to me so I can see who won or lost.";

const std::string ResultsSubject = "MirraboKelvaro Shadow Complete";
const std::string ResultsBody =
    "I have played your shadow game and our duel is complete. Save the file I have attached in the "
    "e-mail to your hard drive. Goto Play a Game, Click Shadow Opponent-Complete, Assign the file name "
    "to the downloaded file, Then the results of our duel will be displayed.";

} // namespace

ShadowMailResult SendShadowGame(World& world) {
    RecordStore& store = world.store;
    // The time is stamped before the save, so the mailed file carries it.
    store.Shadow.GameTimeEnd = TimeNow();
    // A record that cannot be saved returns {}: not sent, and no path kept.
    if (!SaveShadowRecord(store))
        return {};
    if (SendMail({world.OpponentEmail, ShadowGameSubject, ShadowGameBody, store.ShadowFilePath}))
        return {true, {}};
    // The saved file stays in the data folder either way; its path is returned only when the mail
    // failed.
    return {false, store.ShadowFilePath};
}

ShadowMailResult SendShadowResults(World& world) {
    const RecordStore& store = world.store;
    std::string text;
    try {
        // The text is built before anything is written, so a RunTimeError leaves no file anywhere
        // and returns {}.
        text = ShadowResultsText(store);
    } catch (const RunTimeError&) {
        return {};
    }
    {
        const QTemporaryDir folder; // made 0700, removed with whatever is left in it
        const std::string path = FromPath(folder.filePath(ToPath(ShadowResultsFileName)));
        // Evaluation stops at the first failure: an invalid folder skips the write, and a failed
        // write skips the mail.
        const bool sent = folder.isValid() && WriteTextFile(path, text, false) &&
                          SendMail({store.Shadow.CreatorEmail, ResultsSubject, ResultsBody, path});
        // The temporary copy goes whether or not the mail was handed over.
        DeleteFile(path);
        if (sent)
            return {true, {}};
    }
    // A failed write returns {}, so keptAt never names a file this call did not write.
    if (WriteTextFile(store.ShadowResultsFilePath, text, false))
        return {false, store.ShadowResultsFilePath};
    return {};
}

} // namespace mk
