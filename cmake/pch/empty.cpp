// The translation unit of a precompiled-header host: it compiles the headers only.
