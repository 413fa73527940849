#pragma once
// The open and save file dialogs of the screens that read or write exchange, shadow and results files.
// The dialogs themselves sit behind a replaceable backend (Qt's file dialog in the game, a script in
// the tests) that reports a chosen path, a cancel or a failure. A cancel passes silently; any other
// failure shows its message (critical icon, title "Error!").

#include <QString>
#include <cstddef>
#include <string>

class QWidget;

namespace mk {

// The file dialog placed on a calling screen: the window it opens over, and its file name, which
// holds the suggested name before a dialog and the chosen full path after one (the suggestion stays
// after a cancel or a failure).
struct CommonDialog {
    QWidget* owner = nullptr;
    std::string Filename;
};

enum class DialogOutcome { Chosen, Cancelled, Failed };

struct DialogChoice {
    DialogOutcome outcome = DialogOutcome::Cancelled;
    std::string path; // the chosen full path (file-system text) when outcome is Chosen
};

class FileDialogBackend {
  public:
    virtual ~FileDialogBackend() = default;
    // fileName: the suggested name; filter: a Qt name filter list ("Text Documents (*.txt)").
    virtual DialogChoice ShowSave(QWidget* owner, const std::string& fileName, const QString& filter) = 0;
    virtual DialogChoice ShowOpen(QWidget* owner, const std::string& fileName, const QString& filter) = 0;
};

// Installs a backend and returns the one it replaces; nullptr restores Qt's dialogs.
FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend);

// A filter of description and pattern pairs ("Text Documents (*.txt)|*.txt") as Qt's name filters:
// one "description (patterns)" per pair, joined by ";;"; a description that already ends with its
// patterns in brackets is kept as it is. A description without a pattern part lists the patterns in
// its own brackets ("Text Documents (*.txt)" lists *.txt), every file when it has none.
QString QtNameFilter(const std::string& filter);

// Asks for a file name, suggesting fileName, and writes the text there (replacing the file) with
// WriteTextFile; true once the text is written. A cancel gives false silently; a failed dialog or a
// failed write shows "Unable to save file " & fileName & "!" (a missing disk shows its own message
// first), so that no caller reports a save that did not happen.
bool SaveTextAs(CommonDialog& dialog, const std::string& fileName, const std::string& filter,
                const std::string& text);

// Asks for a file and returns its text, read no further than maxBytes (every file chosen here comes
// from elsewhere, and one chosen by mistake may be huge: its reader refuses what is too long); the
// empty text on a cancel, a failure ("Unable to open file!") or a file that cannot be read (no message).
std::string OpenAndReadFile(CommonDialog& dialog, const std::string& filter, const std::string& fileName,
                            std::size_t maxBytes);

// Asks for a file and returns its full path without opening it; the empty text on a cancel or a
// failure ("Unable to open file!").
std::string PickFileToOpen(CommonDialog& dialog, const std::string& filter, const std::string& fileName);

} // namespace mk
