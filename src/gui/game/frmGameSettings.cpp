#include "gui/game/frmGameSettings.h"

#include <QEvent>
#include <QFocusEvent>
#include <cmath>

#include "core/platform/CodePage.h"
#include "core/records/World.h"
#include "core/util/Numbers.h"
#include "gui/widgets/Controls.h"

namespace mk {
namespace {

std::string BoxText(const QLineEdit* box) {
    return FromQt(box->text()).value_or(std::string());
}

int ScrollPosition(const std::string& settled) {
    return static_cast<int>(std::nearbyint(Val(settled)));
}

bool LeavesForAWhile(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

frmGameSettings::frmGameSettings(World& world, Screens&)
    : Form("frmGameSettings", " Game Settings", 6960, 3720), world_(world) {
    for (std::size_t i = 0; i < GameDelayCount; ++i) {
        const GameDelay& delay = GameDelays[i];
        const QString index = QString::number(i);
        const int top = 240 + static_cast<int>(i) * 540;

        lblOption[i] = NewLabel(this, "lblOption_" + index, delay.caption, {120, top, 2400, 285});

        HScroll[i] = new QScrollBar(Qt::Horizontal, this);
        HScroll[i]->setObjectName("HScroll_" + index);
        HScroll[i]->setRange(delay.minimum, delay.maximum);
        HScroll[i]->setSingleStep(10);
        HScroll[i]->setPageStep(100);
        PlaceTwips(HScroll[i], 2640, top, 2040, 255);
        connect(HScroll[i], &QScrollBar::valueChanged, this,
                [this, i] { WithErrorStop([&] { HScroll_Change(i); }); });

        Text[i] = NewTextBox(this, "Text_" + index, {4800, top - 15, 900, 285}, 0, "milliseconds");
        Text[i]->installEventFilter(this);

        Check[i] = new QCheckBox("default", this);
        Check[i]->setObjectName("Check_" + index);
        PlaceTwips(Check[i], 5820, top, 1080, 255);
        connect(Check[i], &QCheckBox::toggled, this, [this, i] { WithErrorStop([&] { Check_Click(i); }); });
    }

    lblSave = NewLinkLabel(this, "lblSave", "Save Settings", {2820, 3060, 1320, 285});
    connect(lblSave, &ClickLabel::clicked, this, [this] { WithErrorStop([this] { lblSave_Click(); }); });
}

void frmGameSettings::Form_Load() {
    // Only this screen stores these values, always settled; a value changed behind its back is shown
    // as the screen would have settled it, so the scroll bar never meets a position it cannot take.
    for (std::size_t i = 0; i < GameDelayCount; ++i) {
        const std::string shown = SettledDelay(GameDelays[i], world_.store.Vitals[GameDelays[i].field]);
        HScroll[i]->setValue(ScrollPosition(shown));
        Text[i]->setText(ToQt(shown));
        Check[i]->setChecked(false);
        HScroll[i]->setEnabled(true);
        Text[i]->setEnabled(true);
    }
}

bool frmGameSettings::eventFilter(QObject* watched, QEvent* event) {
    // The box's own context menu and a switch to another window take the focus only for a while:
    // the player has not left the box, and what he is typing or pasting is not finished yet.
    if (event->type() == QEvent::FocusOut && !LeavesForAWhile(static_cast<QFocusEvent*>(event)->reason())) {
        for (std::size_t i = 0; i < GameDelayCount; ++i)
            if (watched == Text[i])
                WithErrorStop([&] { Text_LostFocus(i); });
    }
    return Form::eventFilter(watched, event);
}

void frmGameSettings::HScroll_Change(std::size_t index) {
    Text[index]->setText(QString::number(HScroll[index]->value()));
}

void frmGameSettings::Check_Click(std::size_t index) {
    const bool useDefault = Check[index]->isChecked();
    Text[index]->setEnabled(!useDefault);
    HScroll[index]->setEnabled(!useDefault);
    if (useDefault) {
        Text[index]->setText(QString::number(GameDelays[index].fallback));
        HScroll[index]->setValue(GameDelays[index].fallback);
    }
}

void frmGameSettings::Text_LostFocus(std::size_t index) {
    const std::string typed = BoxText(Text[index]);
    if (!TryVal(typed)) {
        Check[index]->setChecked(true);
        return;
    }
    const std::string settled = SettledDelay(GameDelays[index], typed);
    if (settled != typed)
        Text[index]->setText(ToQt(settled));
}

void frmGameSettings::lblSave_Click() {
    // The Save label takes no focus, so the box being typed in has not been checked yet.
    for (std::size_t i = 0; i < GameDelayCount; ++i) {
        Text_LostFocus(i);
        world_.store.Vitals[GameDelays[i].field] = SettledDelay(GameDelays[i], BoxText(Text[i]));
    }
    Unload();
}

} // namespace mk
