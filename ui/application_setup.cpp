#include "ui/application_setup.h"

#include "ui/classic_style.h"
#include "ui/japanese_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavelin {

namespace {

// Every text of the window is Japanese, so Qt's own texts (the file dialog,
// the context menus) must be too, whatever the user's locale says: the
// catalogue is loaded by name. Without it they stay English.
void LoadQtJapanese(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void PrepareApplication(QApplication& app)
{
    app.setStyle(new ClassicStyle);
    app.setFont(JapaneseFont(9));
    // Lets the desktop match the window to its menu entry and icon.
    app.setDesktopFileName(QStringLiteral("io.github.tavelin.Tavelin"));
    LoadQtJapanese(app);
}

}  // namespace tavelin
