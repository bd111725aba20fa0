/*
 * Builds the demonstration customers from a constant table of literal rows, turning each row into
 * one Customer in table order. Each call returns a new list, so callers can edit their copy
 * without affecting later calls.
 */
#include "model/customer.h"

QList<Customer> generateCustomerData()
{
    // Row holds the table as plain literals, so the table stays a constant array and QString
    // values are only made during conversion.
    struct Row
    {
        int id;
        const char *fullName, *surname, *icon;
        bool outlined;
        const char *phone;
        int balance, orders;
        const char *lastOrderAt;
    };
    // The static array is made once for the whole run, while the QList below is rebuilt on every
    // call.
    static const Row rows[] = {
        {1, "Nadia Okafor", "Okafor", "person", false, "415-203-7781", 31907, 7,
         "07 Oct 2022 9:43 AM"},
        {2, "Tomas Varga", "Varga", "person", true, "312-846-0193", 2260, 26,
         "12 Jul 2023 1:52 PM"},
        {3, "Ines Calloway", "Calloway", "location_history", false, "646-517-2408", 663, 21,
         "15 Oct 2022 3:19 AM"},
        {4, "Ravi Menon", "Menon", "person", false, "206-930-4472", 84, 8, "06 Apr 2023 6:36 PM"},
        {5, "Greta Lindqvist", "Lindqvist", "person", true, "503-118-6650", 878, 34,
         "03 Apr 2023 9:07 PM"},
        {6, "Omar Haddad", "Haddad", "location_history", false, "617-772-3094", 291, 7,
         "03 Dec 2022 10:24 AM"},
        {7, "Lucia Ferrante", "Ferrante", "person", false, "702-365-8127", 7984, 69,
         "14 Jan 2023 4:42 PM"},
        {8, "Kenji Arai", "Arai", "person", true, "919-480-5536", 22844, 41, "18 Jan 2023 3:38 PM"},
        {9, "Maeve Donnelly", "Donnelly", "location_history", false, "303-652-7019", 460, 41,
         "15 Apr 2023 8:08 AM"},
        {10, "Sipho Ndlovu", "Ndlovu", "person", false, "480-217-9945", 77, 18,
         "13 Sep 2022 11:14 AM"},
    };
    QList<Customer> out;
    // Rows are appended in table order, which is id order 1 to 10; fromLatin1 is enough because
    // every literal in the table is plain ASCII.
    for (const Row &r : rows)
        out << Customer {.id = r.id,
                         .fullName = QString::fromLatin1(r.fullName),
                         .surname = QString::fromLatin1(r.surname),
                         .icon = QString::fromLatin1(r.icon),
                         .iconOutlined = r.outlined,
                         .phoneNumber = QString::fromLatin1(r.phone),
                         .balance = r.balance,
                         .orders = r.orders,
                         .lastOrderAt = QString::fromLatin1(r.lastOrderAt)};
    return out;
}
