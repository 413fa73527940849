#pragma once
// A roster screen on a fresh world: players added by hand, controls found by their names, typing and
// clicking as a player does, and the refusal a check shows.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "common/TestWorld.h"
#include "core/platform/CodePage.h"
#include "core/records/Init.h"
#include "gui/widgets/Form.h"

namespace mk::test {

// How a player presses a screen's button: a click on it, or a key (Enter) in a control that has the focus.
struct Press {
    const char* name;
    QString control; // "" for a click on the button
    Qt::Key key = Qt::Key_unknown;
};

class RosterTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        InitVitals(store());
        InitPlayerList(store());
        store().Vitals[VitalsField::HostNumber] = "4242";
    }

    RecordStore& store() { return world->store; }
    const PlayerRecord& player(int number) { return store().PlayerList[number]; }

    void addPlayer(const std::string& name, const std::string& password,
                   const std::string& status = "ACTIVE") {
        PlayerRecord& entry = store().PlayerList[++store().PlayerCount];
        entry[PlayerField::Name] = name;
        entry[PlayerField::Password] = password;
        entry[PlayerField::Status] = status;
    }
    void makeAdministrator(const std::string& name, const std::string& password) {
        store().Vitals[VitalsField::AdminName] = name;
        store().Vitals[VitalsField::AdminPass] = password;
    }

    template <class F> F& open() {
        F& screen = screens->show<F>();
        form = &screen;
        return screen;
    }
    // Closes the screen, so that the next open() starts it afresh.
    void reopen() {
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class F> bool isOpen() { return screens->find<F>() != nullptr; }

    template <class W> W* control(const QString& name) {
        W* widget = form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    QComboBox* list() { return control<QComboBox>("cboPlayer"); }

    // Types into a box as a player does, after emptying it.
    void type(const QString& name, const QString& text) {
        QLineEdit* edit = box(name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Puts text into a box as a paste or a drop does, past any key filter.
    void paste(const QString& name, const QString& text) { box(name)->setText(text); }
    void click(const QString& button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Puts the focus in a control and presses a key there, as a player does from the keyboard.
    void pressIn(const QString& name, Qt::Key key) {
        QWidget* widget = control<QWidget>(name);
        widget->setFocus();
        ASSERT_EQ(form->focusWidget(), widget) << name.toStdString();
        QTest::keyClick(form->focusWidget(), key);
    }
    void press(const QString& button, const Press& how) {
        if (how.control.isEmpty())
            click(button);
        else
            pressIn(how.control, how.key);
    }
    void choose(const std::string& name) {
        const int index = list()->findText(ToQt(name));
        ASSERT_GE(index, 0) << name;
        list()->setCurrentIndex(index);
    }
    // The captions of the screen's labels in the order they were made: the rows from the top, then "Help".
    QStringList labels() {
        QStringList captions;
        for (const QLabel* label : form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            captions << label->text();
        return captions;
    }
    QString caption(const QString& button) { return control<QPushButton>(button)->text(); }
    // Whether a box shows each typed character as "*".
    bool showsStars(const QString& name) {
        QLineEdit* edit = box(name);
        return edit->echoMode() == QLineEdit::Password &&
               edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit) == '*';
    }
    QStringList listItems() {
        QStringList items;
        for (int i = 0; i < list()->count(); ++i)
            items << list()->itemText(i);
        return items;
    }

    // The one message shown since the recorder was cleared.
    static void expectMessage(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::OK) {
        ASSERT_EQ(Messages().shown.size(), 1u);
        EXPECT_EQ(Messages().last().text, text);
        EXPECT_EQ(Messages().last().title, title);
        EXPECT_EQ(Messages().last().icon, icon);
        EXPECT_EQ(Messages().last().buttons, buttons);
    }
    // A refusal: its message as an error, then the named box focused with all its text selected.
    void expectRefusal(const std::string& text, const QString& focus) {
        expectMessage(text, "Error!", MsgIcon::Critical);
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_EQ(form->focusWidget()->objectName(), focus);
        if (auto* edit = qobject_cast<QLineEdit*>(form->focusWidget())) {
            EXPECT_EQ(edit->selectionStart() <= 0 ? edit->selectionLength() : -1, edit->text().size());
        }
    }

    Form* form = nullptr;
};

inline const std::string UnstorableText =
    "You have entered a character that cannot be saved! Please do not use \";\", line breaks, tabs "
    "or other control characters, or characters outside the Western European alphabet.";

} // namespace mk::test
