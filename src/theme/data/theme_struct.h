#pragma once

// Resolved theme structs are declared from field lists: each list yields the members, equality
// and visit(), which hands every field with its name to a visitor (the JSON writer, tests).

#define QUILLARY_THEME_MEMBER(type, name) type name {};
#define QUILLARY_THEME_VISIT(type, name) visitor(#name, name);

#define QUILLARY_THEME_STRUCT(Name, FIELDS)                                                        \
    struct Name                                                                                    \
    {                                                                                              \
        FIELDS(QUILLARY_THEME_MEMBER)                                                              \
        template<class V> void visit(V &&visitor) const { FIELDS(QUILLARY_THEME_VISIT) }           \
        friend bool operator==(const Name &, const Name &) = default;                              \
    };
