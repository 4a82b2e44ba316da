// The sanitizers' settings for the test binary (a variable in the environment still overrides
// them).
//
// The leak check at exit also scans the dynamic thread-local storage the runtime saw handed out;
// with the software renderer's libraries loaded, this compiler's runtime can find a stale entry
// there and crash after every test has passed (the drawing tests, depending on the binary's
// layout). Following that storage is left off; the leak check itself stays on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
