#include "engine/render/painter.h"

#include "engine/base/fault.h"
#include "engine/render/camera.h"

namespace {

enum Attribute : GLuint { POSITION, UV, TINT };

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
constexpr const char* PICTURE_SHADER = "void main() { gl_FragColor = texture2D(picture, uv) * tint; }";
constexpr const char* MASK_SHADER = "void main() { if (texture2D(picture, uv).a < 0.5) discard; gl_FragColor = tint; }";

void Attach(GLuint program, GLenum kind, std::initializer_list<const char*> source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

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

void ClipTo(std::optional<Rect> clip, PixelRect viewport) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const Vec2 density = Vec2(viewport.width, viewport.height) / SCREEN_SIZE;
  const glm::ivec2 from(glm::round(clip->min * density)), to(glm::round(clip->max * density));
  glScissor(viewport.x + from.x, viewport.y + from.y, to.x - from.x, to.y - from.y);
}

void Fill(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<Pixel> Premultiplied(const Texture& texture, PixelRect block) {
  std::vector<Pixel> pixels(static_cast<std::size_t>(block.width) * block.height);
  auto next = pixels.begin();
  for (std::ptrdiff_t y = block.y; y < block.y + block.height; ++y) {
    const auto row = texture.Pixels().begin() + y * texture.Width() + block.x;
    next = std::transform(row, row + block.width, next, [](Pixel pixel) {
      const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
      return Pixel{scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    });
  }
  return pixels;
}

}  // namespace

Painter::Painter() : _pictureProgram(Link(PICTURE_SHADER)), _maskProgram(Link(MASK_SHADER)) {
  for (const GLuint attribute : {POSITION, UV, TINT}) glEnableVertexAttribArray(attribute);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

int Painter::Paint(glm::ivec2 surface, PixelRect viewport) {
  _pages.Update();
  _list.RecordScene(static_cast<float>(viewport.height) / SCREEN_SIZE.y);
  std::erase_if(_uploads, [](const auto& entry) { return entry.second.source.expired(); });

  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  Clear(surface, viewport);
  MarkMasks();
  DrawPictures(viewport);
  glFlush();
  return static_cast<int>(_list.MaskBatches().size() + _list.Batches().size());
}

void Painter::Clear(glm::ivec2 surface, PixelRect viewport) const {
  const bool hasBars = surface != glm::ivec2(viewport.width, viewport.height);
  if (hasBars) Fill(BLACK);
  if (!_list.Background()) return;
  if (hasBars) ClipTo(Rect{{0, 0}, SCREEN_SIZE}, viewport);
  Fill(*_list.Background());
  glDisable(GL_SCISSOR_TEST);
}

void Painter::MarkMasks() {
  constexpr GLuint ALL_LAYERS = 0xff;
  if (_list.MaskBatches().empty()) return;
  glUseProgram(_maskProgram);
  glStencilMask(ALL_LAYERS);
  glClear(GL_STENCIL_BUFFER_BIT);
  glEnable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, ALL_LAYERS, ALL_LAYERS);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  for (const DrawList::Batch& batch : _list.MaskBatches()) {
    glStencilMask(batch.state.masks.layers);
    Submit(batch);
  }
  glStencilMask(0);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Painter::DrawPictures(PixelRect viewport) {
  glUseProgram(_pictureProgram);
  for (const DrawList::Batch& batch : _list.Batches()) {
    const MaskTest masks = batch.state.masks;
    Switch(GL_BLEND, batch.state.blended);
    Switch(GL_STENCIL_TEST, masks.layers != 0);
    if (masks.layers != 0) glStencilFunc(GL_EQUAL, masks.inside, masks.layers);
    ClipTo(batch.state.clip, viewport);
    Submit(batch);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Painter::Submit(const DrawList::Batch& batch) {
  batch.texture ? Bind(batch.texture) : _pages.Bind(batch.state.page);
  const DrawList::Vertex& first = batch.triangles.front();
  glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.uv);
  glVertexAttribPointer(TINT, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.triangles.size()));
}

void Painter::Bind(const TexturePtr& texture) {
  PixelRect changes = texture->TakeChanges();
  Upload& upload = _uploads[texture.get()];
  if (!upload.texture) {
    upload.source = texture;
    upload.texture.emplace(texture->Width(), texture->Height(), nullptr);
    changes = {0, 0, texture->Width(), texture->Height()};
  }
  upload.texture->Bind();
  if (changes.width == 0) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, changes.x, changes.y, changes.width, changes.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  Premultiplied(*texture, changes).data());
}
