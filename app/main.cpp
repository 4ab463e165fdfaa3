// The gallowby executable: creates the application and shows the main window; closing the window
// ends the program.
#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

#include "FirstPaintReport.h"
#include "ResourcePicture.h"
#include "frmMain.h"

namespace {

// The window is of fixed size and its menu bar never overflows, so the menu bar's overflow button
// needs no icon. Qt would load it from a file at once, and to read that file it loads every image
// plugin on the system, which is a good part of the start-up time.
class NoOverflowIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon();
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(new NoOverflowIconStyle);
    app.setWindowIcon(ResourcePicture::ProgramIcon());
    frmMain window;
    // Only the start-up benchmark sets this: it times the run up to the first painted window.
    if (qEnvironmentVariableIsSet("GALLOWBY_BENCH_EXIT_AFTER_PAINT")) {
        QObject::connect(&window, &frmMain::FirstPainted, &app, &FirstPaintReport::ReportAndQuit);
    }
    window.show();
    return app.exec();
}
