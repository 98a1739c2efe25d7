#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "modules/server/records.h"

// The more-apps and video buttons. Each is shown only when the server gives it something to open.
class PromotionButtons final : public Component {
 public:
  // The small dip with which a button answers, before it acts.
  static TweenHandle Nod(NodeArg button);

  void Describe(Fields& fields) override;

  void Offer(const InitResponse& record);

  // A button whose picture does not arrive keeps its own.
  Routine LoadPictures();

  void More_call();
  void Youtube_call();

 private:
  Routine CoOpen(Ref<Image> button, Callback<> open);

  Ref<Image> moreAppThumbsImage;
  Ref<Image> youtubeThumbsImage;

  std::string packageName, appImgInfo;
  std::string youtube_link, youtube_img;
  bool _isTouchCall = false;  // one of the two is answering
};
