/*
 * Fits a path into a label after its caption, eliding its middle to the width the caption leaves,
 * and puts the whole path, escaped, in the tool tip.
 */
#include "gui/widgets/PathCaption.h"

#include <QFontMetrics>

#include "core/platform/Files.h"

namespace mk {

QString PathToolTip(const std::string& path) {
    return "<p style=\"white-space:pre\">" + ToPath(path).toHtmlEscaped() + "</p>";
}

void ShowPath(QLabel& label, const QString& caption, const std::string& path) {
    const QFontMetrics metrics = label.fontMetrics();
    const int room = label.contentsRect().width() - metrics.horizontalAdvance(caption);
    label.setText(caption + metrics.elidedText(ToPath(path), Qt::ElideMiddle, room));
    label.setToolTip(PathToolTip(path));
}

} // namespace mk
