/* Preloaded into the game by idle-probe.sh: counts SDL_RenderPresent calls and writes
   "<seconds since the first present> <presents so far>" to $OKEY_PROBE_PRESENTS each second. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Present)(void*);

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void SDL_RenderPresent(void* renderer) {
  static Present real;
  static FILE* out;
  static long count;
  static double start, lastReport;
  if (!real) {
    real = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const char* path = getenv("OKEY_PROBE_PRESENTS");
    if (path) out = fopen(path, "w");
    start = lastReport = Now();
  }
  real(renderer);
  ++count;
  double now = Now();
  if (out && now - lastReport >= 1.0) {
    lastReport = now;
    fprintf(out, "%.3f %ld\n", now - start, count);
    fflush(out);
  }
}
