#pragma once

class QString;
class ThemedLabel;

// A heading inside a showcase card, in the title style at 16 pixels.
ThemedLabel *showcaseHeading(const QString &text);
