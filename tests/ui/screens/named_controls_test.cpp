// Controls named for assistive technology where they show no text of their own: the digit boxes
// of a verification code by their place ("Digit 1 of 6", in the interface language, renamed on a
// language change), the FAQ page's floating button by what its icon shows (its tooltip too), the
// field of an editable drop-down menu by the menu's name.

#include "core/codegen_loader.h"
#include "core/localization.h"
#include "tests/ui/screens/screen_test_support.h"
#include "ui/screens/faq/faq_screen.h"
#include "ui/widgets/auth/code_box.h"
#include "ui/widgets/auth/code_boxes.h"
#include "ui/widgets/material/floating_action_button.h"
#include "ui/widgets/samples/menu_showcases.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

namespace {

void useCatalogue(const QString &language)
{
    const LocaleCode locale {language, {}, {}};
    Localization::instance().setTranslations(
        locale,
        CodegenLoader::load(QStringLiteral("assets/translations"), locale).value_or(QVariantMap()));
}

QString nameOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class NamedControls : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        useCatalogue(QStringLiteral("en"));
    }
    void TearDown() override
    {
        useCatalogue(QStringLiteral("en"));
        ScreenTest::TearDown();
    }
};

TEST_F(NamedControls, CodeBoxesAreNamedByTheirPlaceInTheInterfaceLanguage)
{
    CodeBoxes boxes;
    ASSERT_EQ(boxes.boxes().size(), CodeBox::kCodeLength);
    EXPECT_EQ(nameOf(boxes.boxes().first()), QStringLiteral("Digit 1 of 6"));
    EXPECT_EQ(nameOf(boxes.boxes().last()), QStringLiteral("Digit 6 of 6"));
    useCatalogue(QStringLiteral("ar"));
    const QString arabic = nameOf(boxes.boxes().at(2));
    EXPECT_NE(arabic, QStringLiteral("Digit 3 of 6"));
    EXPECT_FALSE(arabic.contains(QLatin1String("forms."))) << "a raw key";
    EXPECT_TRUE(arabic.contains(QLatin1Char('3')) && arabic.contains(QLatin1Char('6')))
        << arabic.toStdString();
}

TEST_F(NamedControls, TheFaqButtonIsNamedLikeItsTooltip)
{
    auto *screen = open<FaqScreen>(QSize(1300, 900));
    auto *button = screen->findChild<FloatingActionButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(nameOf(button), QStringLiteral("Settings"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Settings"));
    useCatalogue(QStringLiteral("es"));
    EXPECT_EQ(nameOf(button), button->toolTip());
    EXPECT_NE(nameOf(button), QStringLiteral("Settings"));
}

TEST_F(NamedControls, AnEditableMenusFieldGoesByTheMenusName)
{
    DropDownMenuShowcase showcase;
    auto *combo = showcase.findChild<QComboBox *>();
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(nameOf(combo->lineEdit()), combo->accessibleName());
    EXPECT_FALSE(combo->accessibleName().isEmpty());
}

} // namespace
