// Preloaded into the sanitizer test run (see the asan preset): makes dlclose() keep the library.
//
// SDL loads system libraries at run time (EGL and Mesa's software renderer, libGL, udev) and
// unloads them on SDL_Quit. Memory those libraries keep for the life of the process is then
// reachable from nowhere, and LeakSanitizer reports it with no frame anyone can name (the module
// is gone). Kept loaded, that memory stays reachable from the libraries' own data and is not
// reported, and whatever such a library does leak is reported under its name, for
// lsan-suppressions.txt. Leaks of our own code are reported as ever.
extern "C" int dlclose(void*) {
    return 0;
}
