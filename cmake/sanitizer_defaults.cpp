// Linked into every executable of a sanitizer build (-DASAN=ON): the
// options scripts/build.sh exports, so that the generators run during the
// build, the tests under CTest and the game started by hand behave alike.
// Qt's platform plug-ins keep a few objects until exit, which LeakSanitizer
// would report in every run; an undefined-behaviour report stops the run,
// so a test that hits one fails instead of scrolling past.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
