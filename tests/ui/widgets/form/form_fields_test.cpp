// Form fields and groups: nothing is checked until the form is submitted, then each field
// checks itself as it is corrected; the first invalid field takes the focus; messages reach
// assistive technology. The step bar flows or shares a row.

#include "tests/ui/style/material_test_support.h"
#include "theme/engine/argb.h"
#include "theme/engine/contrast.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/check_field.h"
#include "ui/widgets/form/form_group.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/form/step_bar.h"
#include "ui/widgets/material/text_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The fixture lays out three fields in a column on host and registers each with form. Every field
// carries a required rule, so all three are invalid until they are filled in.
class FormFields : public MaterialStyleTest
{
protected:
    void SetUp() override
    {
        MaterialStyleTest::SetUp();
        install();
        // The layout reparents the fields to host, so host deletes them when it goes.
        auto *column = new QVBoxLayout(&host);
        name
            = LabeledTextField::create({.label = QStringLiteral("Name"),
                                        .rules = {Rules::required(QStringLiteral("Need a name"))}});
        // The dropdown offers a single option, Texas, and its required rule fails until that
        // option is selected.
        state = new LabeledDropdown(QStringLiteral("State"), {QStringLiteral("Texas")});
        state->setRules({Rules::required(QStringLiteral("Pick one"))});
        terms = new CheckField(QStringLiteral("Agree"), QStringLiteral("Must agree"));
        // The casts give the initializer list a single element type, FormField pointer, so one
        // loop can add all three fields.
        for (FormField *f : {static_cast<FormField *>(name), static_cast<FormField *>(state),
                             static_cast<FormField *>(terms)}) {
            column->addWidget(f);
            form.add(f);
        }
        showOffscreen(&host);
    }

    // form is declared after host, so it is destroyed before host deletes the fields it lists.
    QWidget host;
    FormGroup form;
    LabeledTextField *name = nullptr;
    LabeledDropdown *state = nullptr;
    CheckField *terms = nullptr;
};

TEST_F(FormFields, NothingIsCheckedBeforeSubmitThenFieldsFollowTheirCorrections)
{
    // Typing a character and then clearing it before any submit must leave no message on either
    // the wrapper or its inner field.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("a"));
    name->lineEdit()->clear();
    EXPECT_TRUE(name->errorText().isEmpty());
    EXPECT_TRUE(name->field()->errorText().isEmpty());

    // The first validate fails and puts every field's message in place at once.
    EXPECT_FALSE(form.validate());
    EXPECT_EQ(name->field()->errorText(), QStringLiteral("Need a name"));
    EXPECT_EQ(state->errorText(), QStringLiteral("Pick one"));
    EXPECT_EQ(terms->errorText(), QStringLiteral("Must agree"));
    EXPECT_EQ(form.invalidFields().size(), 3);
    // The window is not active offscreen: the focus it will give is the one set.
    EXPECT_EQ(host.focusWidget(), name->lineEdit());

    // After a submit, each field checks itself as it changes, so its message clears without
    // calling validate again.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("Ada"));
    EXPECT_TRUE(name->field()->errorText().isEmpty());
    state->select(QStringLiteral("Texas"));
    EXPECT_TRUE(state->errorText().isEmpty());
    terms->setChecked(true);
    EXPECT_TRUE(terms->errorText().isEmpty());
    // Once all three fields are corrected, the whole group passes.
    EXPECT_TRUE(form.validate());
}

TEST_F(FormFields, MessagesBecomeTheControlsDescription)
{
    // Validating copies each message into the accessible description of the field's own control:
    // the line edit, the combo box or the check box.
    form.validate();
    EXPECT_EQ(name->lineEdit()->accessibleDescription(), QStringLiteral("Need a name"));
    EXPECT_EQ(state->comboBox()->accessibleDescription(), QStringLiteral("Pick one"));
    EXPECT_EQ(terms->checkBox()->accessibleDescription(), QStringLiteral("Must agree"));
    // A valid character typed after the submit clears the description along with the message.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("x"));
    EXPECT_TRUE(name->lineEdit()->accessibleDescription().isEmpty());
}

TEST_F(FormFields, ADropdownInErrorIsOutlinedInTheErrorColourLikeATextField)
{
    const QColor error = Theme::current().inputDecorationTheme.errorBorderColor;
    // The helper counts pixels whose summed RGB distance from the error border colour is under 30.
    // For example, a pixel off by 9 in each channel sums to 27 and counts, while one off by 10 in
    // each channel sums to 30 and does not.
    const auto errorPixels = [&error](QWidget *w) {
        const QImage image = w->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The additions bind tighter than the comparison, so the summed distance is what
                // gets compared, and the true or false result adds 1 or 0.
                count += std::abs(c.red() - error.red()) + std::abs(c.green() - error.green())
                        + std::abs(c.blue() - error.blue())
                    < 30;
            }
        return count;
    };
    EXPECT_EQ(errorPixels(state->comboBox()), 0);
    form.validate();
    // More such pixels than the combo box is wide means a drawn outline rather than a few stray
    // pixels.
    EXPECT_GT(errorPixels(state->comboBox()), state->comboBox()->width())
        << "an outline in the error colour";
    EXPECT_GT(errorPixels(name->field()), 0) << "as the text field shows its error";
    state->select(QStringLiteral("Texas"));
    // Selecting the option clears the error, and with it the outline.
    EXPECT_EQ(errorPixels(state->comboBox()), 0);
}

TEST_F(FormFields, ADeletedFieldLeavesItsGroup)
{
    // The deleted field drops out of the group, so the remaining two fields, once valid, make the
    // group pass.
    delete state;
    // Set to null so the fixture keeps no pointer to the deleted widget.
    state = nullptr;
    name->setText(QStringLiteral("Ada"));
    terms->setChecked(true);
    EXPECT_TRUE(form.validate());
    EXPECT_EQ(form.fields().size(), 2);
}

// An empty fixture that only brings in the base setup and its helpers.
class StepBarLayout : public MaterialStyleTest
{
};

TEST_F(StepBarLayout, SharesOneRowOrFlowsAtNaturalWidths)
{
    install();
    StepBar bar({QStringLiteral("Seller Details"), QStringLiteral("Company Document"),
                 QStringLiteral("Bank Details"), QStringLiteral("Confirm Details")},
                false);
    // At width 900 the four chips fit, so they share one row with widths within a pixel of each
    // other.
    showOffscreen(&bar, 900);
    const QList<StepChip *> &chips = bar.chips();
    for (StepChip *chip : chips) {
        EXPECT_EQ(chip->y(), chips.first()->y());
        EXPECT_NEAR(chip->width(), chips.first()->width(), 1);
    }
    // In flowing mode at width 300 the last chip wraps below the first, and each chip keeps its
    // own size hint as its width.
    bar.setFlowing(true);
    showOffscreen(&bar, 300);
    EXPECT_GT(chips.last()->y(), chips.first()->y());
    EXPECT_EQ(chips.at(1)->width(), chips.at(1)->sizeHint().width());

    // asked starts at -1, so a value of 2 can only come from the signal.
    int asked = -1;
    QObject::connect(&bar, &StepBar::stepClicked, [&](int step) { asked = step; });
    chips.at(2)->click();
    EXPECT_EQ(asked, 2);
    // setCurrent checks chip 2 and unchecks chip 0.
    bar.setCurrent(2);
    EXPECT_TRUE(chips.at(2)->isChecked());
    EXPECT_FALSE(chips.at(0)->isChecked());
}

TEST_F(StepBarLayout, TheCurrentStepsTextReadsOnPrimaryInBothModes)
{
    // The check runs for both the light and the dark theme, each installed in turn.
    for (bool dark : {false, true}) {
        install(dark);
        const quillary::ThemeData &theme = Theme::current();
        const QColor text = StepChip::currentTextColor(theme);
        // Both colours are reduced to L* tones, and their contrast ratio must reach at least 4.5.
        const double onTone = quillary::engine::lstarFromArgb(text.rgba());
        const double fillTone = quillary::engine::lstarFromArgb(theme.colorScheme.primary().argb);
        EXPECT_GE(quillary::engine::contrastRatioOfTones(onTone, fillTone), 4.5) << dark;
        if (!dark)
            EXPECT_EQ(text, QColor(Qt::white)) << "white on the light theme's primary";
    }
}

} // namespace
