/*
 * Computes the default content padding of one text-field side from border type, fill, density and
 * Material version; padding() reads those four settings from a ThemeController, and asLabel()
 * rounds that result to a whole number for display.
 */
#include "theme/data/decorator_default.h"

#include "theme/theme_controller.h"

#include <cmath>

namespace quillary {

double decoratorDefaultPadding(DecoratorDefault side, FlexInputBorderType borderType, bool filled,
                               bool dense, bool m3)
{
    const bool horizontal = side == DecoratorDefault::start || side == DecoratorDefault::end;
    // Underline borders pad the sides only when filled (12, else 0); a dense Material 3 underline
    // gives 4 on top and bottom.
    if (borderType == FlexInputBorderType::underline) {
        if (horizontal)
            return filled ? 12.0 : 0.0;
        if (dense)
            return m3 ? 4.0 : 8.0;
        return m3 ? 8.0 : 12.0;
    }
    // Other border types always pad the sides by 12; a not dense Material 2 outline gives top 24,
    // bottom 16.
    if (horizontal)
        return 12.0;
    if (side == DecoratorDefault::top) {
        if (dense)
            return m3 ? 16.0 : 20.0;
        return m3 ? 20.0 : 24.0;
    }
    if (dense)
        return m3 ? 8.0 : 12.0;
    return m3 ? 12.0 : 16.0;
}

double padding(DecoratorDefault side, const ThemeController &c)
{
    return decoratorDefaultPadding(side, c.inputDecoratorBorderType(), c.inputDecoratorIsFilled(),
                                   c.inputDecoratorIsDense(), c.useMaterial3());
}

QString asLabel(DecoratorDefault side, const ThemeController &c)
{
    return QStringLiteral("%1 dp").arg(std::lround(padding(side, c)));
}

} // namespace quillary
