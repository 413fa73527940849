/*
 * Measures a name caption with the widest possible name: the widest printable ASCII name
 * character, repeated to the name limit.
 */
#include "gui/widgets/NameWidth.h"

#include <QFontMetricsF>

#include "core/records/Roster.h"
#include "gui/widgets/Look.h"

namespace mk {

QString WidestName(const QFont& font) {
    const QFontMetricsF metrics(font);
    QChar widest;
    // Only a strictly wider advance replaces it, so ties keep the lower code.
    for (char16_t c = 0x21; c < 0x7F; ++c)
        if (IsNameCharacter(c) &&
            (widest.isNull() || metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest)))
            widest = QChar(c);
    return QString(MostNameCharacters, widest);
}

int NameCaptionTwips(const QFont& font, const QString& caption) {
    return TextTwips(font, caption.arg(WidestName(font)));
}

} // namespace mk
