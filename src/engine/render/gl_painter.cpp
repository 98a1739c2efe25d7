/*
 * Turns batches of textured triangles into OpenGL calls, with two shader programs: one paints
 * pictures, the other marks masks in the stencil. Update settles which framebuffer holds the frame
 * before Begin binds it and stores in _drawn where the viewport lies there. Fill, MarkMasks and
 * Draw take parts relative to the viewport and add the corner of _drawn for the scissor. MarkMasks
 * has to run before a Draw whose batch tests mask layers, as that test reads the stencil it
 * leaves. End shows the kept frame if there is one, and much of the GL state set by one step
 * carries over to the next.
 */
#include "engine/render/gl_painter.h"

#include <array>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace {

// Both programs are linked with these locations, so the arrays enabled once in the constructor
// serve either of them.
enum Attribute : GLuint { POSITION, UV, TINT };

// Maps screen units to clip space: 0 becomes -1, half of screenSize becomes 0 and screenSize
// becomes 1, with y pointing up.
constexpr const char* VERTEX_SHADER = R"(
uniform vec2 screenSize;
attribute vec2 position;
attribute vec2 vertexUv;
attribute vec4 vertexTint;
varying vec2 uv;
varying vec4 tint;
void main() {
  uv = vertexUv;
  tint = vertexTint;
  gl_Position = vec4(position * 2.0 / screenSize - 1.0, 0.0, 1.0);
})";

// Medium precision cannot address a large page, and the software renderer is slower with it.
constexpr const char* FRAGMENT_HEAD = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
)";
// Texel and tint are both premultiplied, and so is their product, which the constructor's blend
// function expects.
constexpr const char* PICTURE_SHADER = "void main() { gl_FragColor = texture2D(picture, uv) * tint; }";
// A discarded fragment never reaches the stencil operation, so texels less than half opaque leave
// no mark.
constexpr const char* MASK_SHADER = "void main() { if (texture2D(picture, uv).a < 0.5) discard; gl_FragColor = tint; }";

// GL joins the pieces of source in order. Deleting an attached shader only flags it, and it goes
// once the program no longer holds it.
void Attach(GLuint program, GLenum kind, std::initializer_list<const char*> source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// Attribute locations take effect only at linking, so they are bound first. A shader that failed
// to compile makes the link fail too, which is why only the link is checked. The program keeps its
// uniform, so the screen's size is set once, while the program is in use.
GLuint Link(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, {VERTEX_SHADER});
  Attach(program, GL_FRAGMENT_SHADER, {FRAGMENT_HEAD, fragmentShader});
  glBindAttribLocation(program, POSITION, "position");
  glBindAttribLocation(program, UV, "vertexUv");
  glBindAttribLocation(program, TINT, "vertexTint");
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw EngineError("the graphics driver cannot compile the game's shaders");
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "screenSize"), SCREEN_SIZE.x, SCREEN_SIZE.y);
  return program;
}

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

// glClear obeys the scissor and the colour mask but not the viewport, so callers set the scissor
// to choose what is cleared.
void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// A framebuffer of the viewport's size, with a stencil, that keeps the frame.
struct GlPainter::Target {
  // The frame is copied pixel for pixel, so it needs no filtering.
  explicit Target(glm::ivec2 size) : size(size), color(size.x, size.y, nullptr) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color.AttachTo(GL_FRAMEBUFFER);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  ~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  glm::ivec2 size;
  GlTexture color;
  GLuint framebuffer = 0, stencil = 0;
  bool isComplete = false;
};

struct GlPainter::TextureCopy final : Copy {
  explicit TextureCopy(const Texture& texture) : texture(texture.Width(), texture.Height(), nullptr) {}
  GlTexture texture;
};

GlPainter::GlPainter(Keeping keeping)
    : Painter(keeping != Keeping::NOTHING),
      _pictureProgram(Link(PICTURE_SHADER)),
      _maskProgram(Link(MASK_SHADER)),
      _keeping(keeping) {
  for (const GLuint attribute : {POSITION, UV, TINT}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

// Defined here, where Target is complete, as the unique_ptr must be able to delete it.
GlPainter::~GlPainter() = default;

bool GlPainter::Update(glm::ivec2, PixelRect viewport) {
  // The page cache may clear the surface to make the driver let go of old pages.
  const bool isLost = _pages.Update();
  if (_keeping == Keeping::FRAMEBUFFER && (!_frame || _frame->size != glm::ivec2(viewport.width, viewport.height))) {
    _frame = std::make_unique<Target>(glm::ivec2(viewport.width, viewport.height));
    if (!_frame->isComplete) {
      Log::Warning("the graphics driver cannot keep the frame, so every frame is drawn whole");
      _frame.reset();
      _keeping = Keeping::NOTHING;
      DrawEveryFrameWhole();
    }
  }
  return isLost;
}

std::unique_ptr<Painter::Copy> GlPainter::MakeCopy(const Texture& texture) {
  return std::make_unique<TextureCopy>(texture);
}

// The premultiplied pixels are a temporary that lasts until the call returns, by which time GL has
// copied them.
void GlPainter::Refresh(Copy& copy, const Texture& texture, PixelRect changes) {
  static_cast<TextureCopy&>(copy).texture.Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, changes.x, changes.y, changes.width, changes.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  Premultiplied(texture, changes).data());
}

void GlPainter::Begin(glm::ivec2 surface, PixelRect viewport, bool isWhole) {
  BindFrame();
  _drawn = TargetRect(viewport);
  glViewport(_drawn.x, _drawn.y, _drawn.width, _drawn.height);
  // Only a surface larger than the viewport has borders to blacken. With a framebuffer of the
  // painter's own, Show does this instead.
  if (_keeping != Keeping::FRAMEBUFFER && isWhole && surface != glm::ivec2(viewport.width, viewport.height)) {
    glDisable(GL_SCISSOR_TEST);
    Clear(BLACK);
  }
  glEnable(GL_SCISSOR_TEST);
}

void GlPainter::Fill(PixelRect part, Color color) {
  // With the viewport at x = 240, a part at x = 32 is cut at 272; in the painter's own framebuffer
  // it stays at 32.
  glScissor(_drawn.x + part.x, _drawn.y + part.y, part.width, part.height);
  Clear(color);
}

void GlPainter::MarkMasks(PixelRect part, std::span<const DrawList::Batch> masks) {
  constexpr GLuint ALL_LAYERS = 0xff;
  glScissor(_drawn.x + part.x, _drawn.y + part.y, part.width, part.height);
  glUseProgram(_maskProgram);
  // Clearing the stencil obeys its write mask, which the last call left at 0, so all bits are
  // opened first.
  glStencilMask(ALL_LAYERS);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, ALL_LAYERS, ALL_LAYERS);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (const DrawList::Batch& batch : masks) {
    // The reference value has all bits set and the write mask lets through only this batch's
    // layer: layer bit 4 sets that bit and keeps the others, so overlapping masks add up.
    glStencilMask(batch.state.masks.layers);
    Submit(batch, batch.triangles);
  }
  // From here on, pictures test the stencil without changing it, and colours are written again.
  glStencilMask(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlPainter::Draw(const DrawList::Batch& batch, PixelRect part, std::span<const DrawList::Vertex> triangles) {
  glUseProgram(_pictureProgram);
  const MaskTest masks = batch.state.masks;
  Switch(GL_BLEND, batch.state.blended);
  Switch(GL_STENCIL_TEST, masks.layers != 0);
  // Passes where the tested bits equal `inside`: with layers 3 and inside 1, a pixel must be
  // marked in the first layer and not in the second.
  if (masks.layers != 0) glStencilFunc(GL_EQUAL, masks.inside, masks.layers);
  glScissor(_drawn.x + part.x, _drawn.y + part.y, part.width, part.height);
  Submit(batch, triangles);
}

void GlPainter::End(glm::ivec2 surface, PixelRect viewport, std::span<const PixelRect>) {
  glDisable(GL_SCISSOR_TEST);
  if (_frame) Show(surface, viewport);
  glFlush();
}

// GL reads the vertices straight from the caller's memory during glDrawArrays, so they need to
// live only until this returns. There must be at least one.
void GlPainter::Submit(const DrawList::Batch& batch, std::span<const DrawList::Vertex> vertices) {
  if (batch.texture) {
    static_cast<const TextureCopy&>(CopyOf(*batch.texture)).texture.Bind();
  } else {
    _pages.Get(batch.state.page).texture.Bind();
  }
  const DrawList::Vertex& first = vertices.front();
  glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
  // Normalised, so that a byte of 255 reaches the shader as 1.
  glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlPainter::BindFrame() const { glBindFramebuffer(GL_FRAMEBUFFER, _frame ? _frame->framebuffer : 0); }

PixelRect GlPainter::TargetRect(PixelRect viewport) const {
  return _frame ? PixelRect{0, 0, viewport.width, viewport.height} : viewport;
}

Texture GlPainter::ReadPixels(PixelRect viewport) const {
  const auto [x, y, width, height] = TargetRect(viewport);
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  BindFrame();
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Makes the picture opaque, whatever alpha the framebuffer held.
  for (Pixel& pixel : pixels) pixel.a = 255;
  Texture texture(width, height);
  texture.SetPixels({0, 0, width, height}, pixels);
  return texture;
}

// Copies the kept frame to the surface, whose pixels are lost at each showing.
void GlPainter::Show(glm::ivec2 surface, PixelRect viewport) {
  // The kept frame's texture must not be sampled while it is also being drawn into, so the surface
  // is bound first.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  if (surface != glm::ivec2(viewport.width, viewport.height)) {
    glViewport(0, 0, surface.x, surface.y);
    Clear(BLACK);
  }
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glUseProgram(_pictureProgram);
  _frame->color.Bind();
  // Two triangles over the whole screen, with the texture's first row at the bottom, where
  // glReadPixels and the viewport also begin. The white tint leaves colours as they are.
  const std::array<DrawList::Vertex, 6> quad{{{{0, 0}, {0, 0}, DrawList::NO_TINT},
                                              {{SCREEN_SIZE.x, 0}, {1, 0}, DrawList::NO_TINT},
                                              {SCREEN_SIZE, {1, 1}, DrawList::NO_TINT},
                                              {{0, 0}, {0, 0}, DrawList::NO_TINT},
                                              {SCREEN_SIZE, {1, 1}, DrawList::NO_TINT},
                                              {{0, SCREEN_SIZE.y}, {0, 1}, DrawList::NO_TINT}}};
  glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof quad[0], &quad[0].position);
  glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof quad[0], &quad[0].uv);
  glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof quad[0], &quad[0].tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
}
