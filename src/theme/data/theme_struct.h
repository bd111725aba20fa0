#pragma once

// Resolved theme structs are declared from field lists. A list names each field with one of two
// macros: X(type, name) for a field that never changes a widget's size (a colour, a flag of
// look), S(type, name) for one that can (a length, a padding, a density, a font metric). Each
// list yields the members, equality, visit(), which hands every field with its name to a visitor
// (the JSON writer, tests), and sameSizes(), which compares the S fields and the sizes of nested
// theme structs: "did the layout change?" is one call, and a new size field declares itself.

#define QUILLARY_THEME_MEMBER(type, name) type name {};
#define QUILLARY_THEME_VISIT(type, name) visitor(#name, name);
#define QUILLARY_THEME_NESTED_SIZES(type, name) &&::quillary::sameSizesOf(a.name, b.name)
#define QUILLARY_THEME_SAME_SIZE(type, name) &&a.name == b.name

#define QUILLARY_THEME_STRUCT(Name, FIELDS)                                                        \
    struct Name                                                                                    \
    {                                                                                              \
        FIELDS(QUILLARY_THEME_MEMBER, QUILLARY_THEME_MEMBER)                                       \
        template<class V> void visit(V &&visitor) const                                            \
        {                                                                                          \
            FIELDS(QUILLARY_THEME_VISIT, QUILLARY_THEME_VISIT)                                     \
        }                                                                                          \
        friend bool operator==(const Name &, const Name &) = default;                              \
        friend bool sameSizes(const Name &a, const Name &b)                                        \
        {                                                                                          \
            return true FIELDS(QUILLARY_THEME_NESTED_SIZES, QUILLARY_THEME_SAME_SIZE);             \
        }                                                                                          \
    };

namespace quillary {

// Whether two values of a field give widgets the same sizes: for a value with sizes of its own
// (a theme struct, a text theme) its sameSizes(), for any other field always.
template<class T> bool sameSizesOf(const T &a, const T &b)
{
    if constexpr (requires { sameSizes(a, b); })
        return sameSizes(a, b);
    else
        return true;
}

} // namespace quillary
