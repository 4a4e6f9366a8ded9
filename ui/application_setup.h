#pragma once

class QApplication;

namespace tavelin {

// Style and default font the window's layout was drawn for; set before the
// window is created.
void PrepareApplication(QApplication& app);

}  // namespace tavelin
