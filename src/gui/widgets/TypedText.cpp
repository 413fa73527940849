/*
 * Checks typed text for storability, converts it to code-page bytes, masks password boxes, and
 * refuses an entry with a message and refocus.
 */
#include "gui/widgets/TypedText.h"

#include "core/platform/CodePage.h"
#include "core/platform/Messages.h"

namespace mk {

const std::string UnstorableTextMessage =
    "You have entered a character that cannot be saved! Please do not use \";\", line breaks, tabs "
    "or other control characters, or characters outside the Western European alphabet.";

std::optional<std::string> StorableText(const QString& text) {
    if (!FitsInAField(text))
        return std::nullopt;
    return FromQt(text);
}

void ShowTypedAsStars(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*", the mask character.
    box->setStyleSheet("lineedit-password-character: 42");
}

void RefuseEntry(const std::string& message, QLineEdit* box, QLineEdit* emptied) {
    MsgBox(message, "Error!", MsgIcon::Critical);
    if (emptied)
        emptied->clear();
    box->setFocus();
    // With everything selected, the player's next keystroke replaces the refused text.
    box->selectAll();
}

} // namespace mk
