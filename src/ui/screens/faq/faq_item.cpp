/*
 * Supplies the FAQ page's fixed content in English.
 */
#include "ui/screens/faq/faq_item.h"

QList<FaqItem> FaqItem::items()
{
    // Builds a fresh list on every call, so changes a caller makes to its copy never reach the
    // next call. FaqWidget keys its panels by position in this list, so the order here is the
    // order of the panels. The third field, true only for the first entry, decides which panel
    // starts open.
    return {
        {QStringLiteral("What is an Admin Dashboard?"),
         QStringLiteral("Admin Dashboard is the backend interface of a website or an application "
                        "that helps to manage the website's overall content and settings. It is "
                        "widely used by the site owners to keep track of their website, make "
                        "changes to their content, and more."),
         true},
        {QStringLiteral("What should an admin dashboard template include?"),
         QStringLiteral("A comprehensive admin dashboard template should include various "
                        "components like charts, graphs, tables, forms, and UI elements to build a "
                        "feature-rich and data-driven backend application."),
         false},
        {QStringLiteral("Why should I buy admin templates from Merrowind?"),
         QStringLiteral("Merrowind offers high-quality, feature-rich, and well-documented admin "
                        "templates that are easy to customize and implement. Our templates are "
                        "designed to save you time and money in development."),
         false},
        {QStringLiteral("Do Merrowind offers a money back guarantee?"),
         QStringLiteral("Yes, Merrowind offers a 100% money-back guarantee if you are not "
                        "satisfied with our product. We are confident in the quality of our "
                        "templates and offer this guarantee to ensure your satisfaction."),
         false},
    };
}
