#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "shell/main_scene/parent_gate.h"
#include "shell/main_scene/struct_info.h"

// The video list: a row of thumbnails, each of which plays its video.
class CellController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void CreateCell(const std::vector<StructInfo::YoutubeInfo>& data);
  Routine LoadThumbnails();
  void DestroyAllCells();

  // Puts the list's own gate before a video; passing it calls VideoPopupCall.
  void ParentGateCall(int cellIdx);
  void VideoPopupCall() { StartRoutine(PlayVideo(_cellIdx)); }

 private:
  Ref<Image> Thumbnail(int index) const { return cellList.at(index)->Child(0)->Child(0)->Get<Image>(); }
  Routine PlayVideo(int index);

  Ref<Node> contents;
  Ref<Node> cellTemplate;
  Ref<ParentGate> parentGateVideoCell;

  std::vector<Ref<Node>> cellList;
  std::vector<StructInfo::YoutubeInfo> youtubeInfo;
  int _cellIdx = 0;
  bool _isTouchCall = false;
};
