#pragma once
// Driving the file dialogs in the tests: a backend that answers each dialog from a script, and, for
// Qt's own dialogs, a step run on the dialog once it is shown.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/widgets/FileDialogs.h"

namespace mk::test {

// Answers each dialog from a script (a cancel once the script is used up) and remembers how it was
// asked.
class ScriptedDialogs : public FileDialogBackend {
  public:
    std::deque<DialogChoice> choices;
    struct Asked {
        bool save;
        std::string fileName;
        QString filter;
    };
    std::vector<Asked> asked;

    DialogChoice ShowSave(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(true, fileName, filter);
    }
    DialogChoice ShowOpen(QWidget*, const std::string& fileName, const QString& filter) override {
        return next(false, fileName, filter);
    }

  private:
    DialogChoice next(bool save, const std::string& fileName, const QString& filter) {
        asked.push_back({save, fileName, filter});
        if (choices.empty())
            return {DialogOutcome::Cancelled, {}};
        DialogChoice choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

// Runs step on Qt's file dialog as soon as it is shown modally.
inline void WhenFileDialogShown(std::function<void(QFileDialog&)> step) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            step(*fileDialog);
        }
    });
    poll->start();
}

// Types the path into the shown dialog's file name box and presses Enter.
inline void WhenFileDialogShownType(const std::string& path) {
    WhenFileDialogShown([path](QFileDialog& fileDialog) {
        auto* box = fileDialog.findChild<QLineEdit*>("fileNameEdit");
        if (!box) {
            ADD_FAILURE() << "the dialog's file name box is not found";
            fileDialog.reject();
            return;
        }
        box->setText(QString::fromStdString(path));
        QTest::keyClick(box, Qt::Key_Return);
    });
}

inline void WhenFileDialogShownCancel() {
    WhenFileDialogShown([](QFileDialog& fileDialog) { fileDialog.reject(); });
}

} // namespace mk::test
