/*
 * Holds helpers shared by the windows. Message boxes, questions and address opening first consult
 * one process-wide Overrides object, so a test that called setOverrides receives their text
 * instead of a dialog. The file also installs an application-wide filter that makes labels plain
 * text, and it runs window steps with their exceptions shown as warnings. Picture names become
 * icons drawn by SvgIconEngine.
 */
#include "userinterface.h"

#include "apperror.h"
#include "pathresolve.h"
#include "svgiconengine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>

namespace UserInterface {

namespace {
Overrides &overrides()
{
    // A function-local static is built on first use, so it exists whenever any caller reaches it.
    static Overrides instance;
    return instance;
}
} // namespace

void setOverrides(Overrides o)
{
    overrides() = std::move(o);
}

namespace {
// Sets every label to plain text when it is polished, before it is first shown.
class PlainTextLabels : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish arrives before the first show, so the format is set before any drawing. Returning
        // false passes every event on unchanged.
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                label->setTextFormat(Qt::PlainText);
        }
        return false;
    }
};
} // namespace

void showLabelsAsPlainText()
{
    // The filter is a child of the application object and dies with it; the QPointer then reads
    // null. While the filter lives, repeated calls do nothing.
    static QPointer<PlainTextLabels> filter; // gone with the application object
    if (filter)
        return;
    filter = new PlainTextLabels(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

namespace {
void messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // The override receives only the text; the title and icon are dropped.
    if (overrides().message) {
        overrides().message(text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void showMessage(QWidget *parent, const QString &text)
{
    messageBox(parent, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text);
}

void showError(QWidget *parent, const QString &text)
{
    messageBox(parent, QMessageBox::Critical, QStringLiteral("Error"), text);
}

bool askYesNo(QWidget *parent, const QString &text)
{
    if (overrides().message) { // a test sees the question, answered No
        overrides().message(text);
        return false;
    }
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void runStep(QWidget *parent, const std::function<void()> &step)
{
    try {
        step();
    } catch (const AppError &error) {
        messageBox(parent, QMessageBox::Warning, QGuiApplication::applicationDisplayName(), error.text());
    } catch (const std::exception &error) {
        messageBox(parent, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                   QString::fromLocal8Bit(error.what()));
    }
}

bool openAddress(const QString &address)
{
    if (overrides().open)
        return overrides().open(address);
    // TolerantMode accepts addresses with small faults, such as spaces, instead of rejecting them.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    // Skips setPalette when the colour already matches, so no palette change reaches the widget or
    // its children.
    if (widget->palette().color(role) == color)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    // A window with a parent is centred on its parent's screen. The frame geometry includes the
    // title bar in the centring.
    const QScreen *screen = parent ? parent->screen() : window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QFont pixelFont(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString picturePath(const DataFolders &folders, const QString &name)
{
    // For example, "star" becomes pictures\star.svg under the shared folder, as resolvePath
    // resolves it.
    return resolvePath(folders.shared, QStringLiteral("pictures\\") + name + QStringLiteral(".svg"));
}

QIcon pictureIcon(const DataFolders &folders, const QString &name)
{
    // QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(picturePath(folders, name)));
}

QPixmap picturePixmap(const DataFolders &folders, const QString &name, QSize size)
{
    // Going through the icon engine means this pixmap shares the engine's cache.
    return pictureIcon(folders, name).pixmap(size);
}

} // namespace UserInterface
