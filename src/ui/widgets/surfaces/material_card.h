#pragma once

#include "ui/widgets/surfaces/material_surface.h"

// A Material 3 card in one of its three kinds: elevated (the card theme's colour at the card
// theme's elevation, or an elevation of its own), filled (the highest surface container, flat)
// and outlined (the surface with an outline-variant border, flat). Radius from the card theme.
class MaterialCard : public MaterialSurface
{
    Q_OBJECT

public:
    enum class Kind { elevated, filled, outlined };

    explicit MaterialCard(Kind kind = Kind::elevated, QWidget *parent = nullptr);
    // An elevated card at its own elevation.
    explicit MaterialCard(qreal elevation, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }

protected:
    Look look(const quillary::ThemeData &theme) const override;

private:
    Kind m_kind;
    bool m_ownElevation = false;
};
