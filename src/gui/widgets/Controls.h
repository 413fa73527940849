#pragma once
// The screens' controls, each made in one call: its name (by which code and tests find it), its
// caption, its place in twips and its tooltip. A control takes its screen's font unless its style asks
// for another size or weight.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/widgets/ClickLabel.h"
#include "gui/widgets/Look.h"

namespace mk {

// How a label sets out its caption; by default left-aligned on one line in the screen's font.
struct LabelStyle {
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int pointSize = 0; // 0: the screen's size
    bool bold = false;
    bool wordWrap = false;
};

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                 const LabelStyle& style = {}, const QString& toolTip = {});

// A label that reports clicks, double-clicks and the mouse moving over it.
ClickLabel* NewClickLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                          const LabelStyle& style = {}, const QString& toolTip = {});

// A clickable label that looks like a link: underlined, blue while enabled, gray when disabled.
ClickLabel* NewLinkLabel(QWidget* parent, const QString& name, const QString& caption, Twips at,
                         const LabelStyle& style = {}, const QString& toolTip = {});

// A text box that takes at most maxLength characters (0: any number).
QLineEdit* NewTextBox(QWidget* parent, const QString& name, Twips at, int maxLength = 0,
                      const QString& toolTip = {});

// A password box: at most 8 characters, each shown as "*".
QLineEdit* NewPasswordBox(QWidget* parent, const QString& name, Twips at, const QString& toolTip = {});

// A drop-down list to choose from, without typing.
QComboBox* NewDropDownList(QWidget* parent, const QString& name, Twips at);

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, Twips at,
                       const QString& toolTip = {});

} // namespace mk
