#pragma once
// What a tool tip shows a player.

#include <QTextDocument>
#include <QWidget>
#include <string>

namespace mk::test {

// The text a control's tool tip shows.
inline std::string ShownToolTip(const QWidget& control) {
    QTextDocument shown;
    if (Qt::mightBeRichText(control.toolTip()))
        shown.setHtml(control.toolTip());
    else
        shown.setPlainText(control.toolTip());
    return shown.toPlainText().toStdString();
}

} // namespace mk::test
