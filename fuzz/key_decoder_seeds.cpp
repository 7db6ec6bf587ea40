// Writes the key decoder's first inputs into the folder named: what terminals send for a
// teacher's session, keys of xterm, VTE, tmux, rxvt and the Linux console, the progressive
// keyboard protocol and its answer, mouse reports, and typed letters in UTF-8, good and broken,
// and letters the code page lacks.
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct TSeed {
  const char* FileName;
  std::string Bytes;
};

const TSeed Seeds[] = {
    {"session", "\r\r\t\x1bOB\r88\r\x1bOQ\x1b[6;5~\x1bx"},
    {"function_keys", "\x1bOP\x1bOQ\x1b[15~\x1b[21~\x1b[[A\x1b[[E\x1b[11~\x1b[1;2P"},
    {"cursor_keys", "\x1b[A\x1b[B\x1bOC\x1bOD\x1b[1;5C\x1b[5;5~\x1b[6;3~\x1b[H\x1b[4~\x1bOd"},
    {"rxvt", "\x1b[2$\x1b[5^\x1b[6@\x1bOa\x1bOb\x1b[7~\x1b[8~"},
    {"alt_and_esc",
     "\x1bx\x1b"
     "c\x1b\x1b[A\x1b\x7f\x1bO\x1b"},
    {"keyboard_protocol", "\x1b[?1u\x1b[27u\x1b[97;3u\x1b[99;5u\x1b[9;2u\x1b[57414u\x1b[127;3u"},
    {"sgr_mouse", "\x1b[<0;40;18M\x1b[<32;41;18M\x1b[<0;41;18m\x1b[<2;3;1M\x1b[<64;1;1M"},
    {"x10_mouse", "\x1b[M !!\x1b[M#!!\x1b[M@++"},
    {"utf8", "\xc3\xa9\xc3\xb1\xe2\x94\x80\xf0\x9f\x98\x80\xc3\x28\xed\xa0\x80\xf4\x90\x80\x80"},
    {"folded_letters",
     "Wi\xc5\x9bniewski, \xc5\x81ukasz \xc3\x93 Briain \xc5\x91 \xe2\x80\x99 \xe1\xbb\x85"},
    {"controls", std::string("\x01\x03\x05\x08\x7f\x00\x13\x18", 8)},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key_decoder_seeds FOLDER\n";
    return 2;
  }
  for (const TSeed& seed : Seeds) {
    std::ofstream file(std::string(argv[1]) + "/" + seed.FileName, std::ios::binary);
    file << seed.Bytes;
    if (!file) {
      std::cerr << "key_decoder_seeds: cannot write " << seed.FileName << '\n';
      return 1;
    }
  }
  return 0;
}
