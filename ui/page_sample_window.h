#pragma once

#include "core/page_colours.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;

namespace tavelin {

// A small window of its own that shows the five colours together, as a page
// shows them: on the background, a line of body text and the three kinds of
// link, each followed by its contrast ratio against the background. It lies
// beside the main window and closes with it.
class PageSampleWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own, which goes with parent's: it does not keep the
    // program running once parent has closed.
    explicit PageSampleWindow(QWidget* parent);

    // Shows colours. Does nothing when they show as they do already, which
    // is what the poll asks at almost every tick.
    void ShowColours(const PageColours& colours);

    // Moves the window to the right of beside, or to its left where the
    // screen has no room, its top at beside's top.
    void PlaceBeside(const QWidget& beside);

signals:
    // The user closed the window with its close button.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Row {
        int category;
        QLabel* sample;
        QLabel* ratio;
    };

    std::array<Row, 4> rows_{};
    std::optional<PageColours> shown_;
};

}  // namespace tavelin
