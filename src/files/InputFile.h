#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tg {

// An ordinary file open for reading, closed when this goes.
class InputFile {
 public:
  // Opens `name`, taken exactly as given relative to the current directory.
  // Anything that is not an ordinary file that can be opened for reading (a
  // missing file, a directory, a device, a pipe) is refused: the file is then
  // not open and `error()` says why, such as "No such file or directory".
  explicit InputFile(std::string_view name);
  // Standard input, whatever it is (a pipe, a file, a terminal).
  static InputFile StandardInput();

  ~InputFile();
  InputFile(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  InputFile& operator=(InputFile&&) = delete;

  bool open() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

  // Hands the file's bytes to `feed` a piece at a time, from where reading
  // stands, until the file ends, `feed` returns false, or `maxBytes` have been
  // read. Returns an empty string, or the system's reason when a read failed.
  std::string Read(std::size_t maxBytes, const std::function<bool(std::string_view)>& feed);

 private:
  InputFile() = default;

  int fd_ = -1;
  bool owned_ = false;
  std::string error_;
};

}  // namespace tg
