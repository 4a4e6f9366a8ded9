#pragma once

#include "core/colour_document.h"

#include "tests/support/recording_view.h"
#include "tests/support/temp_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavelin {

// A colour document shown by a recording view, its colour table file
// color.txt in a folder of its own that the test writes or leaves empty.
class DocumentTest : public ::testing::Test {
protected:
    void WriteTable(const QByteArray& bytes) { WriteFile(path, bytes); }

    // The colour table's entries, in order.
    QStringList TableEntries() const
    {
        QStringList entries;
        for (qsizetype i = 0; i < doc.colourTable().size(); ++i)
            entries.append(doc.colourTable().at(i));
        return entries;
    }

    QTemporaryDir dir;
    QString path = dir.filePath("color.txt");
    RecordingView view;
    ColourDocument doc{view, path};
};

}  // namespace tavelin
