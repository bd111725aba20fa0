// The file drop zone page: "Send Files" reports the number of files and keeps them.

#include "tests/ui/screens/form_screen_support.h"
#include "ui/screens/file_dropzone/file_dropzone_screen.h"
#include "ui/screens/file_dropzone/file_dropzone_widget.h"
#include "ui/widgets/form/file_drop_zone.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

// An empty fixture, so these tests use the FormScreenTest helpers for opening the screen and
// reading or dismissing its snack bar.
class FileDropzonePage : public FormScreenTest
{
};

TEST_F(FileDropzonePage, SendFilesReportsTheCountAndKeepsTheList)
{
    auto *screen = open<FileDropzoneScreen>(QSize(1300, 900));
    FileDropzoneWidget *page = screen->dropzone();
    // Sending before any file is picked gives a message instead of a count.
    page->sendButton()->click();
    EXPECT_EQ(snack(), QStringLiteral("No files selected"));
    // The bar is dismissed so the next snack() reads the next send's message, not this one.
    dismissSnack();

    // The picker is swapped for a function that returns one fixed path, so pickFiles() takes it
    // without a user.
    page->zone()->setPicker([](QWidget *) { return QStringList {QStringLiteral("/tmp/one.txt")}; });
    page->zone()->pickFiles();
    page->sendButton()->click();
    EXPECT_EQ(snack(), QStringLiteral("1 files sent successfully!"));
    dismissSnack();

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"))});
    // A drop reaches only the widget that took the drag's enter event, as from the desktop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->zone(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->zone(), &drop);
    // Once the drop is handled, the zone no longer reports a drag in progress.
    EXPECT_FALSE(page->zone()->isDragging());
    page->sendButton()->click();
    // The count keeps growing across sends: 1 picked plus 2 dropped gives 3. The chips show bare
    // file names in the order they were added.
    EXPECT_EQ(snack(), QStringLiteral("3 files sent successfully!"));
    EXPECT_EQ(page->zone()->chipTexts(),
              (QStringList {QStringLiteral("one.txt"), QStringLiteral("a.txt"),
                            QStringLiteral("b.txt")}));
}

} // namespace
