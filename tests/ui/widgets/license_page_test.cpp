// "About" → "View licenses": the licence view lists what the application carries.

#include "core/license_registry.h"
#include "tests/ui/style/material_test_support.h"
#include "ui/style/app_assets.h"
#include "ui/style/app_fonts.h"
#include "ui/widgets/material/alert_dialog.h"
#include "ui/widgets/material/license_page.h"
#include "ui/widgets/samples/menu_anchor_showcase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Before each test the registry is emptied and refilled with the fonts' licence and the pictures'
// licences. TearDown empties it again, so no registration carries over into the next test.
class LicenseView : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        // What start-up registers: the fonts' licence and the pictures' licences.
        LicenseRegistry::clear();
        // This provider returns one entry: the font package with its licence text.
        LicenseRegistry::addLicense([] {
            return QList<LicenseEntry> {{{AppFonts::licensePackage()}, AppFonts::licenseText()}};
        });
        // The pictures' provider is the AppAssets::licenses function itself.
        LicenseRegistry::addLicense(&AppAssets::licenses);
    }
    void TearDown() override
    {
        // The window goes first, taking the page and the dialog with it, before the registry is
        // cleared and the base teardown runs.
        window.reset();
        LicenseRegistry::clear();
        MaterialStyleTest::TearDown();
    }

    std::unique_ptr<QWidget> window;
};

TEST_F(LicenseView, ViewLicensesInTheAboutDialogOpensTheLicenceView)
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *sample = new MenuAnchorShowcase(window.get());
    layout->addWidget(sample);
    showOffscreen(window.get(), 800);
    // The window is resized after it is shown, so the view opened later is checked against an 800
    // by 600 window.
    window->resize(800, 600);

    sample->activate(MenuEntry::about);
    settle(); // the dialog's opening fade
    auto *about = window->findChild<AlertDialog *>();
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(about->actionButtons().at(0)->text(), QStringLiteral("View licenses"));
    // The first action button is "View licenses"; the second, used at the end, closes the dialog.
    about->actionButtons().at(0)->click();
    settle(); // the view opens once the dialog has faded out

    // A QPointer turns null when the page is deleted, which the check after Back relies on.
    QPointer<LicensePage> page = window->findChild<LicensePage *>();
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), window->rect()) << "the view covers the window";
    // Fonts, icons, the map and the pictures, each with its licence text.
    const QStringList packages = page->packageLines();
    for (const QString &name : {AppFonts::licensePackage(), QStringLiteral("cryptocurrency-icons"),
                                QStringLiteral("@svg-maps/world"),
                                QStringLiteral("@dicebear/lorelei"), QStringLiteral("@twemoji/svg"),
                                QStringLiteral("hero-patterns"), QStringLiteral("material-icons")})
        EXPECT_TRUE(packages.contains(name)) << name.toStdString();
    QStringList texts;
    for (QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("MenuAnchor Demo")));
    EXPECT_FALSE(texts.contains(QString())) << "no empty line where a version would be";
    QString mapText;
    // The expected map text comes from the same provider the page reads and is trimmed before the
    // comparison.
    for (const LicenseEntry &entry : AppAssets::licenses())
        if (entry.packages.contains(QStringLiteral("@svg-maps/world")))
            mapText = entry.text.trimmed();
    ASSERT_FALSE(mapText.isEmpty());
    EXPECT_TRUE(texts.contains(mapText)) << "the map's licence text is shown";

    // Back closes the view; "Close" in the dialog opens nothing.
    page->backButton()->click();
    // The page is removed through deferred deletion, so posted DeferredDelete events must run
    // before the QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    sample->activate(MenuEntry::about);
    settle();
    about = window->findChild<AlertDialog *>();
    ASSERT_NE(about, nullptr);
    // The second button closes the dialog, and no licence page may appear after the fade.
    about->actionButtons().at(1)->click();
    settle();
    EXPECT_EQ(window->findChild<LicensePage *>(), nullptr);
}

} // namespace
