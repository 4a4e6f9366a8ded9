// Renders the window's 32 × 32 icon picture as the PNG files of a desktop
// icon theme. Whole multiples of the picture keep every pixel sharp; other
// sizes are scaled down smoothly from the next whole multiple above.
// usage: render_icon PICTURE OUTPUT_DIR NAME SIZE...
//        writes OUTPUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for every size
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: render_icon PICTURE OUTPUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "render_icon: %s is not a square picture\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const int multiple = (size + picture.width() - 1) / picture.width() * picture.width();
        QImage icon = picture.scaled(multiple, multiple, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (multiple != size)
            icon = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + u'/' + name + QStringLiteral(".png"));
        if (size <= 0 || !output.mkpath(folder) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
