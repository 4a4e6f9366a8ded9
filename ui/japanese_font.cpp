#include "ui/japanese_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace tavelin {

namespace {

QString FindFamily()
{
    const QStringList installed = QFontDatabase::families();
    const QString preferred[] = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                                 QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};
    for (const QString& family : preferred) {
        if (installed.contains(family))
            return family;
    }
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString& family : japanese) {
        if (!QFontDatabase::isFixedPitch(family))
            return family;
    }
    return japanese.isEmpty() ? QString() : japanese.front();
}

}  // namespace

QString JapaneseFontFamily()
{
    static const QString family = FindFamily();
    return family;
}

QFont JapaneseFont(double pointSize, bool bold)
{
    QFont font(JapaneseFontFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace tavelin
