#include "ui/application_setup.h"

#include "ui/classic_style.h"
#include "ui/japanese_font.h"

#include <QApplication>

namespace tavelin {

void PrepareApplication(QApplication& app)
{
    app.setStyle(new ClassicStyle);
    app.setFont(JapaneseFont(9));
}

}  // namespace tavelin
