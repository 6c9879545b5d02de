// sanitizer_defaults.cpp - the address sanitizer's defaults in the libFuzzer programs (not in the replay tests).
//
// By default every allocation and every free records its call stack, for the report of a later use of the block.
// Under the emulator the unwinding and storing of those stacks took a fifth of each input's time, as the driver
// allocates at every call. A finding's report still shows where the fault happened; its minimised input, checked
// in under regressions/, replays in the test build (fuzz_replay_<name>) with the full stacks. Options given in
// ASAN_OPTIONS still win over these.

extern "C" __attribute__((visibility("default"))) const char* __asan_default_options()
{
    return "malloc_context_size=0";
}
