/*
 * Every open and save dialog goes through one backend: the installed one if set, otherwise a Qt
 * file dialog built on first use. Choose presets the CommonDialog's Filename, turns the
 * pipe-separated filter into Qt name filters, and overwrites Filename only when the outcome is
 * Chosen. The public functions then turn that outcome into a write, a bounded read or a bare path,
 * and show the error messages.
 */
#include "gui/widgets/FileDialogs.h"

#include <QFileDialog>
#include <algorithm>

#include "core/platform/CodePage.h"
#include "core/platform/Files.h"
#include "core/platform/Messages.h"
#include "core/util/Text.h"

namespace mk {
namespace {

class QtFileDialogs : public FileDialogBackend {
  public:
    DialogChoice ShowSave(QWidget* owner, const std::string& fileName, const QString& filter) override {
        return show(owner, fileName, filter, QFileDialog::AcceptSave);
    }
    DialogChoice ShowOpen(QWidget* owner, const std::string& fileName, const QString& filter) override {
        return show(owner, fileName, filter, QFileDialog::AcceptOpen);
    }

  private:
    static DialogChoice show(QWidget* owner, const std::string& fileName, const QString& filter,
                             QFileDialog::AcceptMode mode) {
        QFileDialog dialog(owner);
        dialog.setAcceptMode(mode);
        // Opening requires an existing file, while saving accepts any name, new or existing.
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        dialog.setNameFilter(filter);
        dialog.selectFile(ToPath(fileName));
        // Any close other than acceptance, such as Escape or closing the window, is reported as a
        // cancel.
        if (dialog.exec() != QDialog::Accepted)
            return {DialogOutcome::Cancelled, {}};
        const QStringList chosen = dialog.selectedFiles();
        // An accepted dialog with no selected file is reported as a failure rather than a cancel.
        if (chosen.isEmpty())
            return {DialogOutcome::Failed, {}};
        return {DialogOutcome::Chosen, FromPath(chosen.front())};
    }
};

// A function-local static pointer that stays null until SetFileDialogBackend installs one; nothing
// here deletes it.
FileDialogBackend*& installed() {
    static FileDialogBackend* backend = nullptr;
    return backend;
}

FileDialogBackend& backend() {
    static QtFileDialogs qtDialogs;
    return installed() ? *installed() : qtDialogs;
}

// Shows a dialog preset to the suggested name; the dialog's file name becomes the chosen path.
DialogOutcome Choose(CommonDialog& dialog, const std::string& filter, const std::string& fileName,
                     bool save) {
    // Set before the dialog, so after a cancel or a failure Filename still holds the suggestion.
    dialog.Filename = fileName;
    const QString qtFilter = QtNameFilter(filter);
    const DialogChoice choice = save ? backend().ShowSave(dialog.owner, fileName, qtFilter)
                                     : backend().ShowOpen(dialog.owner, fileName, qtFilter);
    if (choice.outcome == DialogOutcome::Chosen)
        dialog.Filename = choice.path;
    return choice.outcome;
}

// The path of a chosen file to open, or the empty text after a cancel or a failure.
std::string ChooseToOpen(CommonDialog& dialog, const std::string& filter, const std::string& fileName) {
    switch (Choose(dialog, filter, fileName, false)) {
    case DialogOutcome::Chosen:
        return dialog.Filename;
    case DialogOutcome::Failed:
        MsgBox("Unable to open file!", "Error!", MsgIcon::Critical);
        break;
    case DialogOutcome::Cancelled:
        break;
    }
    return {};
}

} // namespace

FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend) {
    FileDialogBackend* previous = installed();
    installed() = backend;
    return previous;
}

QString QtNameFilter(const std::string& filter) {
    QStringList filters;
    // GetWord moves position through the filter; each pass reads a description and then its
    // pattern, and the loop ends when no description remains.
    int position = 1;
    std::string description, pattern;
    while (GetWord(filter, "|", position, description)) {
        GetWord(filter, "|", position, pattern);
        std::string patterns = pattern;
        // Qt separates patterns with spaces, so "*.txt;*.log" becomes "*.txt *.log".
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        if (patterns.empty()) {
            // A description without its pattern part lists what its own brackets name ("Text
            // Documents (*.txt)"), and without brackets every file.
            const bool bracketed = description.size() > 2 && description.back() == ')' &&
                                   description.find('(') != std::string::npos;
            // "Text Documents (*.txt)" ends in ')' and contains '(', so it is kept as it is; "All"
            // becomes "All (*)".
            filters << ToQt(bracketed ? description : description + " (*)");
            continue;
        }
        const std::string bracketed = "(" + patterns + ")";
        // With pattern "*.txt", bracketed is "(*.txt)": "Text (*.txt)" already ends with it and is
        // kept, while "Text" becomes "Text (*.txt)".
        const bool named =
            description.size() >= bracketed.size() &&
            description.compare(description.size() - bracketed.size(), bracketed.size(), bracketed) == 0;
        filters << ToQt(named ? description : description + " " + bracketed);
    }
    return filters.join(";;");
}

bool SaveTextAs(CommonDialog& dialog, const std::string& fileName, const std::string& filter,
                const std::string& text) {
    switch (Choose(dialog, filter, fileName, true)) {
    case DialogOutcome::Chosen:
        // A chosen but empty path gives false without any message.
        if (dialog.Filename.empty())
            return false;
        if (WriteTextFile(dialog.Filename, text, false))
            return true;
        // A failed write falls through to the shared error message.
        break;
    case DialogOutcome::Failed:
        break;
    case DialogOutcome::Cancelled:
        return false;
    }
    // The message names the suggested fileName, not the chosen path.
    MsgBox("Unable to save file " + fileName + "!", "Error!", MsgIcon::Critical);
    return false;
}

std::string OpenAndReadFile(CommonDialog& dialog, const std::string& filter, const std::string& fileName,
                            std::size_t maxBytes) {
    const std::string path = ChooseToOpen(dialog, filter, fileName);
    std::string text;
    // An empty path from a cancel or a failure skips the read. The read's result is not checked,
    // so the caller gets whatever ReadTextFileUpTo left in text.
    if (!path.empty())
        ReadTextFileUpTo(path, maxBytes, text);
    return text;
}

std::string PickFileToOpen(CommonDialog& dialog, const std::string& filter, const std::string& fileName) {
    return ChooseToOpen(dialog, filter, fileName);
}

} // namespace mk
