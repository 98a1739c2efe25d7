#pragma once

#include <GLES2/gl2.h>

// A texture on the graphics card, with premultiplied colour. For the engine's own use.
class GlTexture {
 public:
  // Null pixels leave it unfilled. It is bound afterwards.
  GlTexture(int width, int height, const void* pixels);
  ~GlTexture() { glDeleteTextures(1, &_name); }
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  void Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

  // Makes it the colour of the framebuffer that is bound.
  void AttachTo(GLenum target) const { glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0); }

 private:
  GLuint _name = 0;
};
