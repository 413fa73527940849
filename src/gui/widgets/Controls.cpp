/*
 * Every screen control is built here from a few shared helpers. Placed names the control, sets its
 * tooltip and positions it in twips, and SetOut applies a label style's alignment, wrapping and
 * font. Each New function chains these and returns the new control, which is created as a child of
 * the given parent widget. A link label is a click label passed through MakeLinkLabel. A password
 * box is a text box capped at PasswordLength, with its typing shown as stars.
 */
#include "gui/widgets/Controls.h"

#include "gui/widgets/TypedText.h"

namespace mk {
namespace {

// This is the maxLength that NewPasswordBox hands to NewTextBox, so the header's limit of 8
// characters rests on this value.
constexpr int PasswordLength = 8;

// Returns the same control, still of its own type, so a caller can pass it straight into SetOut or
// return it.
template <class W> W* Placed(W* control, const QString& name, Twips at, const QString& toolTip) {
    control->setObjectName(name);
    control->setToolTip(toolTip);
    PlaceTwips(control, at);
    return control;
}

template <class L> L* SetOut(L* label, const LabelStyle& style) {
    label->setAlignment(style.align);
    label->setWordWrap(style.wordWrap);
    // The font is touched only when the style asks for a size or for bold, so a default style
    // keeps the screen's inherited font. With bold set and pointSize 0, the inherited size stays
    // and only the weight changes.
    if (style.pointSize > 0 || style.bold) {
        QFont font = label->font();
        if (style.pointSize > 0)
            font.setPointSize(style.pointSize);
        font.setBold(style.bold);
        label->setFont(font);
    }
    return label;
}

} // namespace

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                 const LabelStyle& style, const QString& toolTip) {
    auto* label = new QLabel(parent);
    // A caption may hold a name or other text from another computer: it shows as written, never as
    // markup ("<u>Annie" is not an underlined "Annie"); no caption of the program is meant as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    return SetOut(Placed(label, name, at, toolTip), style);
}

ClickLabel* NewClickLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                          const LabelStyle& style, const QString& toolTip) {
    // ClickLabel's constructor already sets plain text, so a click label's caption is never read
    // as markup either.
    return SetOut(Placed(new ClickLabel(parent, name, caption), name, at, toolTip), style);
}

ClickLabel* NewLinkLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                         const LabelStyle& style, const QString& toolTip) {
    ClickLabel* link = NewClickLabel(parent, name, caption, at, style, toolTip);
    MakeLinkLabel(link);
    return link;
}

QLineEdit* NewTextBox(QWidget* parent, const QString& name, Twips at, int maxLength, const QString& toolTip) {
    auto* box = Placed(new QLineEdit(parent), name, at, toolTip);
    // A maxLength of 0 or less leaves QLineEdit's own default limit in place.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QLineEdit* NewPasswordBox(QWidget* parent, const QString& name, Twips at, const QString& toolTip) {
    QLineEdit* box = NewTextBox(parent, name, at, PasswordLength, toolTip);
    ShowTypedAsStars(box);
    return box;
}

QComboBox* NewDropDownList(QWidget* parent, const QString& name, Twips at) {
    return Placed(new QComboBox(parent), name, at, {});
}

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, Twips at,
                       const QString& toolTip) {
    return Placed(new QPushButton(caption, parent), name, at, toolTip);
}

} // namespace mk
