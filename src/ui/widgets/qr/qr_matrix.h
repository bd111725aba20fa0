#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class QPainter;
class QRectF;
class QColor;

// The modules of a QR code: a square of dark and light cells, finder patterns included (no
// quiet zone). Encoded as 8-bit data in UTF-8, the smallest version that holds the text.
class QrMatrix
{
public:
    enum class ErrorCorrection { Low, Medium, Quartile, High };

    // The code of text; an empty matrix when the text does not fit any version.
    static QrMatrix encode(const QString &text, ErrorCorrection level = ErrorCorrection::Low);

    bool isEmpty() const { return m_size == 0; }
    int size() const { return m_size; } // modules per side
    int version() const { return m_version; }
    bool isDark(int x, int y) const { return m_dark[std::size_t(y) * m_size + x]; }

    // Draws the modules as square vector rectangles into the largest square centred in rect
    // (dark modules in dark, the square first filled with light unless light is transparent),
    // so that a screen and a printed document draw the same code.
    void paint(QPainter *painter, const QRectF &rect, const QColor &dark,
               const QColor &light) const;

private:
    int m_size = 0;
    int m_version = 0;
    std::vector<bool> m_dark;
};
