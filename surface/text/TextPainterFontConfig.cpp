// The fontconfig configuration of the text faces, kept inside the program so that a copy of
// the player alone in a game folder still finds them. resources/fonts.conf holds the same
// text for reading and for the fontconfig tools; a test keeps the two equal.
#include "surface/text/TextPainterFonts.h"

namespace surface::text {

const char* EmbeddedFontConfig() {
    return R"conf(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- The faces that text commands name, answered by the free faces installed with the
     programs. Loaded in-process into a private configuration, so it holds wherever the
     programs are copied. -->
<fontconfig>
  <match target="pattern">
    <test name="family" compare="eq"><string>ＭＳ 明朝</string></test>
    <edit name="family" mode="assign" binding="strong"><string>IPAMincho</string></edit>
  </match>
  <match target="pattern">
    <test name="family" compare="eq"><string>ＭＳ ゴシック</string></test>
    <edit name="family" mode="assign" binding="strong"><string>IPAGothic</string></edit>
  </match>
  <match target="pattern">
    <test name="family" compare="eq"><string>Symbol</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Standard Symbols PS</string></edit>
  </match>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
)conf";
}

}  // namespace surface::text
