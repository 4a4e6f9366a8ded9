#pragma once

#include "core/colour_view.h"

#include <QStringList>

#include <array>
#include <vector>

namespace tavelin {

// A view that keeps what the document last showed and the order of calls.
class RecordingView : public ColourView {
public:
    void SetScrollPosition(int channel, int position) override
    {
        scroll[channel] = position;
        calls.push_back(QStringLiteral("scroll%1=%2").arg(channel).arg(position));
    }
    void SetPreviewBackColour(Rgb colour) override
    {
        previewBack = colour;
        calls.push_back(QStringLiteral("preview"));
    }
    void SetSampleTextColour(Rgb colour) override
    {
        sampleColour = colour;
        calls.push_back(QStringLiteral("sampleColour"));
    }
    void SetSampleCaption(const QString& text) override
    {
        caption = text;
        calls.push_back(QStringLiteral("caption"));
    }
    void SetTagText(const QString& text) override
    {
        tag = text;
        calls.push_back(QStringLiteral("tag"));
    }
    void AppendTableRows(const QStringList& rows) override { tableRows += rows; }

    std::array<int, 3> scroll{-1, -1, -1};
    Rgb previewBack{255, 255, 255};
    Rgb sampleColour{-1, -1, -1};
    QString caption = QStringLiteral("テキスト");
    QString tag;
    QStringList tableRows;
    std::vector<QString> calls;
};

}  // namespace tavelin
