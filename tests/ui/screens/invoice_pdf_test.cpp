// The printed invoice, read back with the PDF tools a reader would use: its text as extracted
// (real text, in reading order), where words stand on the page, their colours as rendered, the
// embedded fonts, the page breaks of a long invoice, and the print service's failure report.

#include "model/invoice_details_data.h"
#include "ui/print/invoice_details_pdf.h"
#include "ui/print/print_service.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every document in this file is built with this locale. The expected texts, such as 1,270.00 and
// 1,290.96, depend on its comma grouping and point decimals.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// A picture the asset set carries, standing in for the signature.
const QString kSignature = QStringLiteral("logo/app_logo");

// Starts from the demo data and points the signature at an asset that exists. The print-service
// test replaces it with a missing path to make rendering fail.
InvoiceDetailsPdfData invoice()
{
    InvoiceDetailsPdfData data = demoInvoiceDetails();
    data.signatureAsset = kSignature;
    return data;
}

// A word on a page as the PDF tools find it, in points from the page's top left.
struct Word
{
    // Counted from 1 in the order pages appear in the -bbox output. It is 0 only in the empty Word
    // that find returns on a miss.
    int page;
    QString text;
    // Spans from the xMin/yMin corner to the xMax/yMax corner of the tag.
    QRectF box;
};

class InvoicePdf : public ::testing::Test
{
protected:
    // Every PDF and PNG a test writes goes into this directory, which is removed with the fixture,
    // so nothing works without it.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Writes the document of `data` and returns its path.
    QString write(const InvoiceDetailsPdfData &data, const QString &name = QStringLiteral("i.pdf"))
    {
        // The document lives on this stack frame, and the lambda below renders it into whatever
        // paged device the print service supplies.
        const InvoiceDetailsPdf document(data, kUs);
        QByteArray bytes;
        QString error;
        // EXPECT rather than ASSERT, so a failed write does not stop the test. The file is still
        // written with whatever bytes came back, the tool runs that follow report their own
        // failures, and the service's error text is printed here.
        EXPECT_TRUE(PrintService::writePdf(
            [&](QPagedPaintDevice &device, QString *why) { return document.render(device, why); },
            &bytes, &error))
            << error.toStdString();
        // Two writes in one test with the default name would overwrite each other.
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Looks the tool up on PATH. If it is absent, it records a failure and returns an empty
    // string, so callers get no pages or words instead of crashing. Otherwise it waits up to 60000
    // ms, expects exit code 0 (printing stderr if not) and returns stdout read as UTF-8.
    static QString run(const QString &program, const QStringList &args)
    {
        const QString exe = QStandardPaths::findExecutable(program);
        if (exe.isEmpty()) {
            ADD_FAILURE() << program.toStdString() << " is missing (Debian package poppler-utils)";
            return {};
        }
        QProcess process;
        process.start(exe, args);
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The text of the pages, one string per page, lines in reading order, spaces collapsed.
    static QStringList pages(const QString &pdf)
    {
        QStringList out;
        // "-" sends the text to stdout. -layout keeps side-by-side columns on one padded line, and
        // pdftotext ends each page with a form feed. Splitting on it leaves a trailing empty
        // piece, which the isEmpty check below drops.
        for (QString page :
             run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                 .split(QLatin1Char('\f'))) {
            QStringList lines;
            // simplified collapses the column padding to single spaces, which is why two columns
            // read as "FROM TO" in the expected lines.
            for (const QString &line : page.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.simplified();
            if (!lines.isEmpty())
                out << lines.join(QLatin1Char('\n'));
        }
        return out;
    }

    // pdftotext -bbox prints an HTML page element for each page and a word element for each word,
    // with its box in points. This parses them into Words in output order.
    static QList<Word> words(const QString &pdf)
    {
        QList<Word> out;
        const QString html
            = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression pageTag(QStringLiteral("<page "));
        static const QRegularExpression wordTag(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
            "([^<]*)</word>"));
        int page = 0;
        // Splitting on "<page " leaves the document head as piece 0. mid(1) drops it, so the first
        // real page gets number 1.
        for (const QString &part : html.split(pageTag).mid(1)) {
            ++page;
            // The pattern needs the four coordinates in exactly this order as plain decimals. A
            // word tag written any other way is skipped without notice.
            for (auto it = wordTag.globalMatch(part); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                const QPointF min(m.captured(1).toDouble(), m.captured(2).toDouble());
                const QPointF max(m.captured(3).toDouble(), m.captured(4).toDouble());
                QString text = m.captured(5);
                // Only &amp; is decoded, which is enough for the "&" in the demo descriptions. Any
                // other entity would stay encoded and fail to match.
                text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
                out << Word {page, text, QRectF(min, max)};
            }
        }
        return out;
    }

    // Returns the first word equal to text, in page and then output order. A miss records a
    // failure and returns a default Word (page 0, null box), so the caller's later checks run on
    // those values.
    static Word find(const QList<Word> &all, const QString &text)
    {
        for (const Word &word : all)
            if (word.text == text)
                return word;
        ADD_FAILURE() << "no word " << text.toStdString();
        return {};
    }

    QTemporaryDir dir;
};

// Expected figures: 5% of 1,270.00 is 63.50, which leaves 1,206.50. Tax of 7% on that is 84.455,
// printed as 84.46. The total is 1,206.50 + 84.46 = 1,290.96.
TEST_F(InvoicePdf, TheDemoInvoiceReadsAsTextInOrder)
{
    // Pages are joined so the order can be checked across a page break, and the result is wrapped
    // as a one-element list.
    const QStringList text {pages(write(invoice())).join(QLatin1Char('\n'))};
    // Lines as a reader extracts them, top to bottom (each pattern matches one whole line).
    const char *expected[] = {
        "^Quillary Pending$",
        "^Invoice #INS-0120001$",
        "^FROM TO$",
        "^Nora Lindqvist Daniel Mercer$",
        "^214 Harbor Lane 88 Cedar Street$",
        "^Portland, OR 97205 Austin, TX 78701$",
        "^Phone: \\+1 \\(503\\) 555-0148 Phone: \\+1 \\(512\\) 555-0192$",
        "^INVOICE DATE DUE DATE$",
        "^20 Apr 2025 05 May 2025$",
        "^# PRODUCT DETAILS QTY UNIT PRICE TOTAL$",
        "Figma Design System",
        "^01 1 350.00 350.00$",
        "\\(Desktop & Mobile UI Kit\\)",
        "Node.js API Development",
        "^02 12 50.00 600.00$",
        "\\(User auth, dashboard APIs\\)",
        "^03 1 220.00 220.00$",
        "^04 1 100.00 100.00$",
        "\\(Hosting & config\\)",
        "^Subtotal 1,270.00$",
        "^Shipping Free$",
        "^Discount \\(5.0%\\) -63.50$",
        "^Tax \\(7.0%\\) 84.46$",
        "^Total 1,290.96$", // the shared totals routine, in cents
        "^Note: Please make payment within 10 days.*",
        ".*billing@quillary.example.$",
        "^Thank you for your business!$",
        "^Authorized Signature$",
    };
    const QStringList lines = text.at(0).split(QLatin1Char('\n'));
    qsizetype at = 0;
    // Each pattern is searched from just after the previous match, which enforces the order.
    // QStringList::indexOf with a regex needs the whole line to match. A missing pattern leaves at
    // unchanged, so the following patterns are still checked.
    for (const char *pattern : expected) {
        const QRegularExpression line(QString::fromLatin1(pattern));
        const qsizetype found = lines.indexOf(line, at);
        EXPECT_GE(found, 0) << "missing or out of order: " << pattern << "\n"
                            << text.at(0).toStdString();
        if (found >= 0)
            at = found + 1;
    }
}

TEST_F(InvoicePdf, BandsStandWhereTheLayoutPutsThem)
{
    const QList<Word> all = words(write(invoice()));
    // The content inset from the left. kRight and kBottom subtract the same inset from the far
    // extents in points, so the content box is symmetric.
    constexpr qreal kLeft = 56.6929 + 8;
    constexpr qreal kRight = 595.2756 - kLeft;
    constexpr qreal kBottom = 841.8898 - kLeft;
    const struct
    {
        const char *word;
        qreal left; // NAN: not checked
        qreal right;
    } edges[] = {
        {"Quillary", kLeft, NAN},  {"#INS-0120001", NAN, kRight}, {"FROM", kLeft, NAN},
        {"INVOICE", kLeft, NAN},   {"PRODUCT", NAN, NAN},         {"TOTAL", NAN, kRight},
        {"1,290.96", NAN, kRight}, {"Note:", kLeft + 16, NAN},    {"Authorized", kLeft, NAN},
    };
    // Each checked edge must lie within 2 points. find uses the first match, so for a repeated
    // word, the first one in extraction order counts.
    for (const auto &e : edges) {
        const Word w = find(all, QString::fromLatin1(e.word));
        if (!std::isnan(e.left)) {
            EXPECT_NEAR(w.box.left(), e.left, 2) << e.word;
        }
        if (!std::isnan(e.right)) {
            EXPECT_NEAR(w.box.right(), e.right, 2) << e.word;
        }
    }
    // The totals column is 250 wide at the right; the foot ends at the bottom of the content.
    EXPECT_NEAR(find(all, QStringLiteral("Subtotal")).box.left(), kRight - 250, 2);
    // The foot's last line gets a looser 6-point tolerance against the content bottom.
    EXPECT_NEAR(find(all, QStringLiteral("Signature")).box.bottom(), kBottom, 6);
    const Word total = find(all, QStringLiteral("1,290.96"));
    const Word note = find(all, QStringLiteral("Note:"));
    // Either the note moves to a later page, or it stands more than 40 points below the bottom of
    // the total.
    EXPECT_TRUE(note.page > total.page || note.box.top() > total.box.bottom() + 40);
}

TEST_F(InvoicePdf, TextIsSetInPoppinsRegularAndBoldEmbedded)
{
    // pdffonts prints a row per font with an embedded column. Requiring " yes " after the name
    // rejects a font that is only referenced.
    const QString fonts = run(QStringLiteral("pdffonts"), {write(invoice())});
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Poppins-Regular.* yes "))))
        << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("Poppins-Bold.* yes "))))
        << fonts.toStdString();
}

TEST_F(InvoicePdf, WordsAreRenderedInTheirColours)
{
    const QString pdf = write(invoice());
    const QList<Word> all = words(pdf);
    // At 144 dpi one point is 2 pixels, so a box in points times 2 gives pixel coordinates. Pages
    // are written as page-N.png in the temporary directory.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-png"), pdf,
         dir.filePath(QStringLiteral("page"))});
    const struct
    {
        const char *word;
        QRgb color;
    } cases[] = {
        {"Quillary", 0x2f9b8c}, {"Pending", 0xF59E0B},  {"-63.50", 0xF44336},
        {"1,290.96", 0x000000}, {"Subtotal", 0x616161}, {"FROM", 0x9E9E9E},
    };
    for (const auto &c : cases) {
        const Word word = find(all, QString::fromLatin1(c.word));
        const QRectF box = word.box;
        const QImage page(dir.filePath(QStringLiteral("page-%1.png").arg(word.page)));
        ASSERT_FALSE(page.isNull()) << c.word;
        // The darkest pixel of the word is its ink colour (anti-aliasing only lightens it).
        QColor ink = Qt::white;
        // Scans the word's box scaled by 2 and truncated to whole pixels. Starting from white, any
        // darker pixel becomes the ink.
        for (int y = int(box.top() * 2); y < int(box.bottom() * 2); ++y)
            for (int x = int(box.left() * 2); x < int(box.right() * 2); ++x) {
                const QColor p = page.pixelColor(x, y);
                if (p.lightness() < ink.lightness())
                    ink = p;
            }
        const QColor want = QColor::fromRgb(c.color);
        // Each channel may differ by up to 24 from the expected colour, which leaves room for
        // rendering differences.
        EXPECT_NEAR(ink.red(), want.red(), 24) << c.word;
        EXPECT_NEAR(ink.green(), want.green(), 24) << c.word;
        EXPECT_NEAR(ink.blue(), want.blue(), 24) << c.word;
    }
}

TEST_F(InvoicePdf, ALongInvoiceContinuesUnderTheRepeatedHeading)
{
    InvoiceDetailsPdfData data = invoice();
    data.items.clear();
    // Item i has quantity i at 10.00, so its row total is i × 10. The sum is 10 × (1 + … + 30) =
    // 4,650, which matches the subtotal set below.
    for (int i = 1; i <= 30; ++i)
        data.items << InvoiceDetailsItem {.lineNumber
                                          = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')),
                                          .title = QStringLiteral("Service %1").arg(i),
                                          .description = QStringLiteral("(Work package %1)").arg(i),
                                          .quantity = i,
                                          .unitPrice = 10};
    data.subtotal = 4650; // stored with the invoice, not summed by the document
    const QStringList text = pages(write(data));
    // With a single page, the repeated-heading check would prove nothing.
    ASSERT_GE(text.size(), 2);
    const QRegularExpression heading(QStringLiteral("^# PRODUCT DETAILS QTY UNIT PRICE TOTAL$"),
                                     QRegularExpression::MultilineOption);
    // Every page with items opens the table with its heading; each item is printed once, whole.
    int itemsSeen = 0;
    for (int p = 0; p < text.size(); ++p) {
        for (int i = 1; i <= 30; ++i) {
            // For i = 7, this gives "^07 7 10.00 70.00$". MultilineOption lets ^ and $ match at
            // every line of the page text.
            const QRegularExpression row(QStringLiteral("^%1 %2 10.00 %3.00$")
                                             .arg(i, 2, 10, QLatin1Char('0'))
                                             .arg(i)
                                             .arg(i * 10),
                                         QRegularExpression::MultilineOption);
            // Rows not on this page are skipped. itemsSeen counts every row found on any page and
            // is compared with 30 after the loop.
            if (!text.at(p).contains(row))
                continue;
            ++itemsSeen;
            // The title stands either alone on its line or before other column text on the same
            // line. The trailing character keeps "Service 1" from matching "Service 10".
            EXPECT_TRUE(text.at(p).contains(QStringLiteral("Service %1\n").arg(i))
                        || text.at(p).contains(QStringLiteral("Service %1 ").arg(i)))
                << i;
            EXPECT_TRUE(text.at(p).contains(QStringLiteral("(Work package %1)").arg(i))) << i;
            EXPECT_TRUE(text.at(p).contains(heading)) << "page " << p + 1;
        }
    }
    EXPECT_EQ(itemsSeen, 30);
    // The totals and the foot come once, after the last item.
    EXPECT_FALSE(text.at(0).contains(QStringLiteral("Subtotal")));
    EXPECT_TRUE(text.last().contains(QStringLiteral("Authorized Signature")));
    EXPECT_TRUE(text.last().contains(QRegularExpression(QStringLiteral("^Subtotal 4,650.00$"),
                                                        QRegularExpression::MultilineOption)));
}

TEST_F(InvoicePdf, PercentagesPrintInTheirShortestForm)
{
    InvoiceDetailsPdfData data = invoice();
    // 12.5% of 1,270.00 is 158.75, which leaves 1,111.25. 7% of that is 77.7875, printed as 77.79.
    // The 12.5 prints unchanged, while 7 keeps one decimal as 7.0.
    data.discountPercent = 12.5;
    const QString text = pages(write(data)).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Discount (12.5%) -158.75"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Tax (7.0%) 77.79"))) << text.toStdString();
}

TEST(PrintService, ADocumentThatCannotBeBuiltIsReportedNotWritten)
{
    QTemporaryDir dir;
    QStringList reports;
    // Every failure the service reports ends up in reports, so its size counts the failures.
    PrintService service([&reports](const QString &message) { reports << message; });
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    service.setOutputFile(out);

    InvoiceDetailsPdfData broken = invoice();
    // This asset path does not exist, so render fails.
    broken.signatureAsset = QStringLiteral("nowhere/signature");
    const InvoiceDetailsPdf document(broken, kUs);
    EXPECT_FALSE(service.layoutPdf(
        [&](QPagedPaintDevice &device, QString *why) { return document.render(device, why); }));
    // One failure gives exactly one report: prefixed, naming the missing asset, with no file left
    // at the output path.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.at(0).startsWith(QStringLiteral("Printing failed: ")));
    EXPECT_TRUE(reports.at(0).contains(QStringLiteral("nowhere/signature")));
    EXPECT_FALSE(QFile::exists(out));

    // The same service then succeeds. That writes a PDF to the output path and adds no report.
    const InvoiceDetailsPdf good(invoice(), kUs);
    EXPECT_TRUE(service.layoutPdf(
        [&](QPagedPaintDevice &device, QString *why) { return good.render(device, why); }));
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    EXPECT_EQ(reports.size(), 1);

    // A folder that does not exist cannot be written to, and that failure also goes through the
    // reporter as a second report.
    service.setOutputFile(dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    EXPECT_FALSE(service.layoutPdf(
        [&](QPagedPaintDevice &device, QString *why) { return good.render(device, why); }));
    EXPECT_EQ(reports.size(), 2);
}

} // namespace
