// The file drop zone: drops from the desktop (local files only, remote addresses ignored), the
// highlight while dragging and after leaving or dropping, the picker, and names shown as they
// are (never as markup).

#include "tests/ui/style/material_test_support.h"
#include "ui/widgets/form/file_drop_zone.h"
#include "ui/widgets/surfaces/material_chip.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

namespace {

// Each test gets a fresh FileDropZone shown offscreen at width 600. The base SetUp runs first,
// then the style is installed, then the zone is shown, so the zone is laid out and painted in the
// installed style.
class DropZone : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        install();
        showOffscreen(&zone, 600);
    }

    // The caller owns the returned QMimeData. The tests hold it in a unique_ptr because the drag
    // and drop events below only point at it and do not delete it.
    static QMimeData *urls(const QList<QUrl> &list)
    {
        auto *mime = new QMimeData;
        mime->setUrls(list);
        return mime;
    }

    // The QDropEvent family starts an event ignored, so true here means the zone itself accepted
    // the drag-enter sent at (20, 20).
    bool enter(QMimeData *mime)
    {
        QDragEnterEvent event(QPoint(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&zone, &event);
        return event.isAccepted();
    }

    // The same as enter, but for the drop. It is sent directly, so it reaches the zone even when
    // enter was refused.
    bool drop(QMimeData *mime)
    {
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&zone, &event);
        return event.isAccepted();
    }

    // The zone is a plain member, so it is destroyed with the fixture after each test.
    FileDropZone zone;
};

TEST_F(DropZone, TakesTheLocalFilesOfADropInOrderAndIgnoresRemoteOnes)
{
    std::unique_ptr<QMimeData> mime(
        urls({QUrl::fromLocalFile(QStringLiteral("/tmp/a/report.pdf")),
              QUrl(QStringLiteral("https://example.com/remote.txt")),
              QUrl::fromLocalFile(QStringLiteral("/home/u/photo.png"))}));
    // The drag is accepted because two of its three URLs are local.
    EXPECT_TRUE(enter(mime.get()));
    EXPECT_TRUE(zone.isDragging());
    EXPECT_TRUE(drop(mime.get()));
    // The https address in the middle is skipped, and the two local paths keep the order they were
    // dropped in.
    EXPECT_EQ(
        zone.files(),
        (QStringList {QStringLiteral("/tmp/a/report.pdf"), QStringLiteral("/home/u/photo.png")}));
    // The chips show only the last path component, so "/tmp/a/report.pdf" becomes "report.pdf".
    EXPECT_EQ(zone.chipTexts(),
              (QStringList {QStringLiteral("report.pdf"), QStringLiteral("photo.png")}));
    EXPECT_FALSE(zone.isDragging()) << "the highlight ends with the drop";
}

TEST_F(DropZone, ADragOfRemoteAddressesOnlyIsRefused)
{
    std::unique_ptr<QMimeData> mime(urls({QUrl(QStringLiteral("https://example.com/x.txt"))}));
    EXPECT_FALSE(enter(mime.get()));
    EXPECT_FALSE(zone.isDragging());
    // The drop is sent even though enter was refused, so the zone must refuse it on its own and
    // add nothing.
    EXPECT_FALSE(drop(mime.get()));
    EXPECT_TRUE(zone.files().isEmpty());
}

TEST_F(DropZone, LeavingEndsTheHighlight)
{
    std::unique_ptr<QMimeData> mime(urls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))}));
    enter(mime.get());
    // This picture is taken while the highlight is on and is the reference for the repaint after
    // leaving.
    const QImage highlighted = render(&zone);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&zone, &leave);
    EXPECT_FALSE(zone.isDragging());
    // Any positive difference shows that the zone repainted without its highlight once the drag
    // left.
    EXPECT_GT(pixelDifference(highlighted, render(&zone)), 0.0);
}

TEST_F(DropZone, APickerChoiceIsAppendedAndTheSameFileTwiceCountsTwice)
{
    QStringList answer {QStringLiteral("/tmp/same.txt")};
    // The lambda captures answer by reference, so clearing answer later changes what the next pick
    // returns.
    zone.setPicker([&](QWidget *) { return answer; });
    zone.pickFiles();
    // The second pick returns the same path again, and the zone adds it again instead of dropping
    // it as a duplicate.
    zone.pickFiles();
    answer.clear(); // cancelled
    // An empty answer stands for a cancelled picker and adds nothing, so the list still holds the
    // two copies.
    zone.pickFiles();
    EXPECT_EQ(zone.files(),
              (QStringList {QStringLiteral("/tmp/same.txt"), QStringLiteral("/tmp/same.txt")}));
}

TEST_F(DropZone, AMarkupFileNameIsShownLiterally)
{
    // A file name cannot hold a slash, so the markup is one without.
    zone.addFiles({QStringLiteral("/tmp/<b>x<i>y.txt")});
    // The angle brackets survive in the chip text, unchanged.
    EXPECT_EQ(zone.chipTexts(), QStringList {QStringLiteral("<b>x<i>y.txt")});
    // Every QLabel under the zone must use plain text, so none of them would render the tags as
    // bold or italic.
    for (QLabel *label : zone.findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
}

} // namespace

namespace {

// The zone as assistive technology and the keyboard meet it: a button named by its visible
// text, described by the files chosen, whose press action and keys open the picker.
TEST_F(DropZone, IsAButtonThatItsPressActionAndKeysOpenThePickerWith)
{
    // asked counts picker calls, and each call answers with the same single path.
    int asked = 0;
    zone.setPicker([&](QWidget *) {
        ++asked;
        return QStringList {QStringLiteral("/tmp/report.pdf")};
    });
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&zone);
    ASSERT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name),
              QStringLiteral("Drop files here or click to upload."));
    // ASSERT rather than EXPECT, because the action interface is dereferenced on the next lines.
    ASSERT_NE(iface->actionInterface(), nullptr);
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(zone.files(), QStringList {QStringLiteral("/tmp/report.pdf")});
    // After the pick, the description carries the chosen file's name without its directory.
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("report.pdf"));
    // Each of the three keys opens the picker once more, so asked goes from 1 through 2 and 3 to
    // 4.
    for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const int before = asked;
        key(&zone, k);
        EXPECT_EQ(asked, before + 1) << k;
    }
    zone.setEnabled(false);
    // The press action is sent to the disabled zone, and asked must stay at 4.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(asked, 4) << "a disabled zone opens nothing";
}

} // namespace
