#pragma once

class QApplication;

namespace tavelin {

// Style and default font the window's layout was drawn for, Qt's own texts in
// Japanese and the desktop entry's name; set before the window is created.
void PrepareApplication(QApplication& app);

}  // namespace tavelin
