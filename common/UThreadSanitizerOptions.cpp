// Built into ThreadSanitizer builds only. Qt, SQLite and ICU are not instrumented: their own
// locks are invisible to the sanitizer, so races are judged on our code alone, which shares
// data between threads only through std::mutex, atomics and thread joins.
extern "C" const char *__tsan_default_options() {
    return "ignore_noninstrumented_modules=1";
}
