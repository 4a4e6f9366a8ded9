#pragma once

#include "tests/support/temp_files.h"
#include "ui/form5.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavelin {

// A Form5 whose program directory is a temporary one, with the file dialog
// and the desktop launcher replaced by recorders.
class Form5Test : public ::testing::Test {
protected:
    std::unique_ptr<Form5> open()
    {
        PlatformSeams seams{
            [this](QWidget*, const QString& filter) {
                dialogFilters.push_back(filter);
                return chosenFile;
            },
            [this](const QUrl& url) {
                openedUrls.push_back(url);
                return true;
            },
        };
        auto form = std::make_unique<Form5>(ProgramFiles{dir.path(), QStringLiteral("tavelin")}, seams);
        form->show();
        return form;
    }

    void writeSettings(const QByteArray& entries) { WriteFile(dir.filePath("tavelin.ini"), "[Tavelin]\n" + entries); }
    QByteArray settingsFile() const { return ReadFile(dir.filePath("tavelin.ini")); }

    template <typename T> static T* control(Form5& form, const char* name)
    {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            ADD_FAILURE() << "no control " << name;
        return found;
    }
    static QScrollBar* hs(Form5& form, int n)
    {
        return control<QScrollBar>(form, qPrintable(QStringLiteral("HS(%1)").arg(n)));
    }
    static QRadioButton* option(Form5& form, int n)
    {
        return control<QRadioButton>(form, qPrintable(QStringLiteral("Option1(%1)").arg(n)));
    }
    static QString tag(Form5& form) { return control<QPlainTextEdit>(form, "Text1")->toPlainText(); }
    static std::array<int, 3> scrollBars(Form5& form)
    {
        return {hs(form, 0)->value(), hs(form, 1)->value(), hs(form, 2)->value()};
    }
    static void SetScrollBars(Form5& form, std::array<int, 3> values)
    {
        for (int n = 0; n < 3; ++n)
            hs(form, n)->setValue(values[n]);
    }
    static QColor boxColour(Form5& form)
    {
        return control<QLabel>(form, "Label1(0)")->palette().color(QPalette::Window);
    }
    static QColor wordColour(Form5& form)
    {
        return control<QLabel>(form, "Writing")->palette().color(QPalette::WindowText);
    }
    static QString caption(Form5& form) { return control<QLabel>(form, "Writing")->text(); }

    // Drags urls onto the middle of the window and drops them there; gives
    // whether the window took the drag.
    static bool Drop(Form5& form, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = form.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &drop);
        return enter.isAccepted();
    }

    QTemporaryDir dir;
    QString chosenFile;
    std::vector<QString> dialogFilters;
    std::vector<QUrl> openedUrls;
};

}  // namespace tavelin
