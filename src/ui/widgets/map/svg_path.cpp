/*
 * Reader scans the path string by position, and every call first moves past whitespace and commas.
 * parse asks it whether a number or a command letter comes next. A number with no letter before it
 * repeats the remembered command, which gives implicit repeats. After a move the remembered
 * command becomes a line, and after close it is cleared, so a bare number then ends the reading.
 * current and subpathStart carry the pen position for relative coordinates and for close.
 */
#include "ui/widgets/map/svg_path.h"

namespace {

class Reader
{
public:
    explicit Reader(const QString &data)
        : m_data(data)
    { }

    void skipSeparators()
    {
        while (m_pos < m_data.size() && (m_data[m_pos].isSpace() || m_data[m_pos] == u','))
            ++m_pos;
    }

    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_data.size();
    }

    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_data.size())
            return false;
        const QChar c = m_data[m_pos];
        // A leading sign or dot counts as a number start, so "-5" and ".5" are not taken for
        // command letters.
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    QChar command()
    {
        skipSeparators();
        // Reached only when not at the end and not at a number, so the position is in range.
        return m_data[m_pos++];
    }

    bool number(qreal *value)
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_data.size() && (m_data[m_pos] == u'-' || m_data[m_pos] == u'+'))
            ++m_pos;
        bool dot = false;
        while (m_pos < m_data.size()
               && (m_data[m_pos].isDigit() || (m_data[m_pos] == u'.' && !dot))) {
            // Only one dot per number. For "0.5.5" the read stops at the second dot, giving 0.5,
            // and the next call reads ".5".
            dot |= m_data[m_pos] == u'.';
            ++m_pos;
        }
        if (m_pos < m_data.size() && (m_data[m_pos] == u'e' || m_data[m_pos] == u'E')) {
            ++m_pos;
            if (m_pos < m_data.size() && (m_data[m_pos] == u'-' || m_data[m_pos] == u'+'))
                ++m_pos;
            while (m_pos < m_data.size() && m_data[m_pos].isDigit())
                ++m_pos;
        }
        bool ok = false;
        *value = QStringView(m_data).mid(start, m_pos - start).toDouble(&ok);
        return ok;
    }

private:
    const QString &m_data;
    qsizetype m_pos = 0;
};

} // namespace

namespace SvgPath {

QPainterPath parse(const QString &data)
{
    QPainterPath path;
    Reader reader(data);
    QPointF current;
    QPointF subpathStart;
    QChar command;
    while (!reader.atEnd()) {
        if (!reader.atNumber())
            command = reader.command();
        else if (command.isNull())
            break;
        const bool relative = command.isLower();
        // Relative commands offset from the current point; absolute ones from the origin.
        const QPointF origin = relative ? current : QPointF();
        switch (command.toLower().unicode()) {
        case 'm':
        case 'l': {
            qreal x = 0;
            qreal y = 0;
            if (!reader.number(&x) || !reader.number(&y))
                return path;
            // Example: with current (10,20), "l 5 -5" gives (15,15), while "L 5 -5" gives (5,-5).
            current = origin + QPointF(x, y);
            if (command.toLower() == u'm') {
                path.moveTo(current);
                subpathStart = current;
                // Further pairs after a move are lines.
                command = relative ? u'l' : u'L';
            } else {
                path.lineTo(current);
            }
            break;
        }
        case 'h': {
            qreal x = 0;
            if (!reader.number(&x))
                return path;
            current.setX(relative ? current.x() + x : x);
            path.lineTo(current);
            break;
        }
        case 'v': {
            qreal y = 0;
            if (!reader.number(&y))
                return path;
            current.setY(relative ? current.y() + y : y);
            path.lineTo(current);
            break;
        }
        case 'z':
            path.closeSubpath();
            // After a close, relative coordinates continue from the start of the closed subpath.
            current = subpathStart;
            // Cleared so that a number right after Z stops the loop instead of repeating the
            // close.
            command = QChar();
            break;
        default:
            return path;
        }
    }
    return path;
}

} // namespace SvgPath
