#include "gui/widgets/PathCaption.h"

#include <QFile>
#include <QFontMetrics>

namespace mk {
namespace {

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

QString PathToolTip(const std::string& path) {
    return "<p style=\"white-space:pre\">" + Decoded(path).toHtmlEscaped() + "</p>";
}

void ShowPath(QLabel& label, const QString& caption, const std::string& path) {
    const QFontMetrics metrics = label.fontMetrics();
    const int room = label.contentsRect().width() - metrics.horizontalAdvance(caption);
    label.setText(caption + metrics.elidedText(Decoded(path), Qt::ElideMiddle, room));
    label.setToolTip(PathToolTip(path));
}

} // namespace mk
