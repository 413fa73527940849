#include "CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <sstream>

#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Look.h"

namespace mk::test {
namespace {

// What a text box keeps free at each side of its text.
constexpr int TextBoxMargin = 2;

std::string NameOf(const QObject& control) {
    return control.objectName().isEmpty() ? control.metaObject()->className()
                                          : control.objectName().toStdString();
}

class Finder {
  public:
    explicit Finder(const QWidget& screen) : screen_(screen) {}

    void check(const QWidget& control) {
        if (const auto* grid = qobject_cast<const FlexGrid*>(&control))
            checkGrid(*grid);
        else if (const auto* label = qobject_cast<const QLabel*>(&control))
            checkLabel(*label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
            checkButton(*button);
        else if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
            checkFrame(*frame);
        else if (const auto* list = qobject_cast<const QComboBox*>(&control))
            checkDropDownList(*list);
        else if (const auto* list = qobject_cast<const QListWidget*>(&control))
            checkList(*list);
        else if (const auto* box = qobject_cast<const QLineEdit*>(&control))
            checkTextBox(*box);
    }

    std::vector<ClippedCaption> found;

  private:
    // The text drawn into the area with the flags, inside it and not covered; area and text in the
    // control's coordinates.
    void checkText(const QWidget& control, const QString& text, const QRect& area, const QRect& drawn) {
        const QSize margins = control.size() - area.size();
        if (!area.contains(drawn)) {
            add(control, text, "clipped", drawn.size() + margins, control.size());
            return;
        }
        checkUncovered(control, text, drawn.translated(control.pos()), drawn.size() + margins);
    }

    // Nothing stacked over the control hides its text, and its parent shows all of it (positions in
    // the parent's coordinates).
    void checkUncovered(const QWidget& control, const QString& text, const QRect& drawn, QSize needed) {
        const QWidget* parent = control.parentWidget();
        if (!parent || !control.isVisibleTo(&screen_))
            return;
        if (!parent->rect().contains(drawn)) {
            add(control, text, "cut by " + NameOf(*parent), needed, control.size());
            return;
        }
        // Siblings made or raised later are drawn over the control.
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; i < siblings.size(); ++i) {
            const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
            if (sibling && !sibling->isWindow() && sibling->isVisibleTo(parent) &&
                sibling->geometry().intersects(drawn)) {
                add(control, text, "covered by " + NameOf(*sibling), needed, control.size());
                return;
            }
        }
    }

    void checkLabel(const QLabel& label) {
        const QString text = label.text();
        if (text.isEmpty())
            return;
        const int margin = label.margin();
        QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        int indent = label.indent();
        if (indent < 0 && label.frameWidth() > 0)
            indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0) {
            area.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                        align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
        }
        const bool rich = label.textFormat() == Qt::RichText ||
                          (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            // Laid out as the label lays out a document: at its width when it wraps.
            const QSize needed = label.wordWrap() ? QSize(label.width(), label.heightForWidth(label.width()))
                                                  : label.sizeHint();
            if (needed.width() > label.width() || needed.height() > label.height())
                add(label, text, "clipped", needed, label.size());
            return;
        }
        const int flags = static_cast<int>(align) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        checkText(label, text, area, label.fontMetrics().boundingRect(area, flags, text));
    }

    void checkButton(const QAbstractButton& button) {
        const QString text = button.text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        Qt::Alignment align = Qt::AlignCenter;
        if (qobject_cast<const QRadioButton*>(&button)) {
            contents = QStyle::SE_RadioButtonContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<const QCheckBox*>(&button)) {
            contents = QStyle::SE_CheckBoxContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            if (push->autoDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
        } else {
            return;
        }
        const QRect area = button.style()->subElementRect(contents, &option, &button);
        const int flags =
            static_cast<int>(QStyle::visualAlignment(button.layoutDirection(), align)) | Qt::TextShowMnemonic;
        checkText(button, text, area, button.fontMetrics().boundingRect(area, flags, text));
    }

    void checkFrame(const QGroupBox& frame) {
        if (frame.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&frame);
        option.text = frame.title();
        option.textAlignment = frame.alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (frame.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (frame.isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title =
            frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
        if (!frame.rect().contains(title))
            add(frame, frame.title(), "clipped", title.size(), frame.size());
    }

    // A list to choose from without typing shows the chosen item in its box: each item, once chosen, whole
    // there. (A list that is typed into scrolls its text as a text box does.)
    void checkDropDownList(const QComboBox& list) {
        if (list.isEditable())
            return;
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = false;
        option.frame = list.hasFrame();
        const QRect field =
            list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        // Drawn one pixel in from either side of the field.
        const QRect area = field.adjusted(1, 0, -1, 0);
        const int flags = static_cast<int>(QStyle::visualAlignment(list.layoutDirection(), Qt::AlignLeft)) |
                          Qt::AlignVCenter;
        for (int i = 0; i < list.count(); ++i) {
            const QString text = list.itemText(i);
            const QRect drawn = list.fontMetrics().boundingRect(area, flags, text);
            if (!text.isEmpty() && !area.contains(drawn))
                add(list, text, "clipped", drawn.size() + list.size() - area.size(), list.size());
        }
    }

    // Each item of a list as wide as the list's view: one past its edge is elided, or cut off.
    void checkList(const QListWidget& list) {
        const int width = list.viewport()->width();
        for (int i = 0; i < list.count(); ++i) {
            const QModelIndex index = list.model()->index(i, 0);
            const QSize needed = list.sizeHintForIndex(index);
            if (needed.width() > width)
                add(list, index.data().toString(), "cut by " + NameOf(list), needed,
                    {width, list.viewport()->height()});
        }
    }

    // A text box shows its text whole, without scrolling it: what it was given to show, or what was
    // typed into it.
    void checkTextBox(const QLineEdit& box) {
        const QString text = box.displayText();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.lineWidth =
            box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
        const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
        const QMargins margins = box.textMargins();
        // The box keeps two pixels each side, and one after the text for the cursor.
        const int width = contents.width() - margins.left() - margins.right() - 2 * TextBoxMargin;
        const int needed = box.fontMetrics().horizontalAdvance(text) + 1;
        if (needed > width)
            add(box, text, "clipped", {needed + box.width() - width, box.height()}, box.size());
    }

    // Each cell as wide and high as the delegate needs to draw its text without eliding it: the heading
    // cells (the fixed rows and columns) and the cells of the grid's data.
    void checkGrid(const FlexGrid& grid) {
        QStyleOptionViewItem option;
        option.initFrom(&grid);
        option.font = grid.font();
        option.fontMetrics = grid.fontMetrics();
        option.widget = &grid;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.textElideMode = grid.textElideMode();
        // Without a scroll bar, a cell past the viewport's edge is never seen whole.
        const QRect viewport = grid.viewport()->rect();
        const bool scrollsAcross = grid.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        const bool scrollsDown = grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        for (int row = 0; row < grid.Rows(); ++row)
            for (int col = 0; col < grid.Cols(); ++col) {
                const QModelIndex index = grid.model()->index(row, col);
                const QString text = index.data().toString();
                const QRect cell = grid.CellRect(row, col);
                // The cell's rectangle leaves out the grid line, as the delegate draws it.
                const QSize has = cell.size();
                if (text.isEmpty() || has.width() <= 0)
                    continue;
                const QSize needed = grid.itemDelegateForIndex(index)->sizeHint(option, index);
                std::string fault;
                if (needed.width() > has.width())
                    fault = "elided";
                else if (needed.height() > has.height())
                    fault = "clipped";
                else if ((!scrollsAcross && cell.right() > viewport.right()) ||
                         (!scrollsDown && cell.bottom() > viewport.bottom()))
                    fault = "cut by " + NameOf(grid);
                if (!fault.empty())
                    found.push_back(
                        {NameOf(grid) + " (" + std::to_string(row) + ", " + std::to_string(col) + ")",
                         text.toStdString(), fault, needed, has});
            }
    }

    void add(const QWidget& control, const QString& text, const std::string& fault, QSize needed, QSize has) {
        found.push_back({NameOf(control), text.toStdString(), fault, needed, has});
    }

    const QWidget& screen_;
};

} // namespace

std::vector<ClippedCaption> ClippedCaptions(const QWidget& screen) {
    Finder finder(screen);
    const int titleNeeds = TitleBarWidth(screen.windowTitle());
    if (screen.width() < titleNeeds)
        finder.found.push_back({NameOf(screen), screen.windowTitle().toStdString(), "title cut",
                                QSize(titleNeeds, screen.height()), screen.size()});
    for (const QWidget* control : screen.findChildren<QWidget*>())
        if (control->window() == &screen)
            finder.check(*control);
    return finder.found;
}

std::string Describe(const std::vector<ClippedCaption>& clipped) {
    std::ostringstream out;
    for (const ClippedCaption& c : clipped)
        out << c.control << " \"" << c.text << "\": " << c.fault << ", needs " << c.needed.width() << "x"
            << c.needed.height() << " px, has " << c.has.width() << "x" << c.has.height() << "\n";
    return out.str();
}

} // namespace mk::test
