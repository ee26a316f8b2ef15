// The reference of the memory benchmark: about the least an OpenGL program
// on this machine's driver holds. It opens a window of the game's size,
// makes one 1024x1024 texture and draws it once a frame at 60 frames a
// second until it is ended. Its caption is "Texture holder".
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdint>
#include <vector>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Texture holder", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1024, 768,
                                        SDL_WINDOW_OPENGL);
  if (window == nullptr) return 1;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) return 1;
  SDL_GL_SetSwapInterval(0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  {
    // Pixels that no compression could shrink, gone once uploaded.
    std::vector<uint32_t> pixels(1024 * 1024);
    for (size_t index = 0; index < pixels.size(); ++index)
      pixels[index] = 0xFF000000u | static_cast<uint32_t>(index * 2654435761u);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1024, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glEnable(GL_TEXTURE_2D);
  for (bool running = true; running;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(-1, 1);
    glEnd();
    SDL_GL_SwapWindow(window);
    SDL_Delay(16);
  }
  glDeleteTextures(1, &texture);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
