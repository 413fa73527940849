/*
 * Finds the digit with the largest horizontal advance, a tie keeping the lower digit, and returns
 * the text with every digit replaced by it.
 */
#include "gui/widgets/FigureWidth.h"

#include <QFontMetricsF>

namespace mk {

QString WidestDigits(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QString widened = text;
    for (QChar& c : widened)
        if (c.isDigit())
            c = widest;
    return widened;
}

} // namespace mk
