#pragma once

#include <memory>
#include <string>
#include <string_view>

// A baked recording. Its samples are read when it plays.
class AudioClip {
 public:
  // Throws when there is no such recording.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);

  const std::string& Path() const { return _path; }
  const std::string& Name() const { return _name; }  // the last segment of its path
  float Length() const { return _length; }

 private:
  std::string _path;
  std::string _name;
  float _length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;
