/* The floor of our stack: the smallest SDL2 program that shows a 450 x 800
 * window through SDL's software renderer and then idles on events. What it
 * costs to start and to hold is SDL's own share; bench/startup.sh and
 * bench/idle_cpu.sh put the game beside it. PUZZLES_FIRST_FRAME_STAMP=FILE
 * writes the wall-clock time of the first present, as the game does. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
    (void)argc; (void)argv;
    /* Without it the window's framebuffer goes through GL, loading a GL driver. */
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 450, 800, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 26, 26, 31, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    const char* stamp = getenv("PUZZLES_FIRST_FRAME_STAMP");
    if (stamp && *stamp) {
        struct timespec t;
        clock_gettime(CLOCK_REALTIME, &t);
        FILE* f = fopen(stamp, "w");
        if (f) { fprintf(f, "%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec); fclose(f); }
    }
    SDL_Event e;
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT)
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_RenderPresent(r);
    SDL_Quit();
    return 0;
}
