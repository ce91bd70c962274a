#!/bin/bash
# Remakes the MP3 fixtures of the audio tests (data/) from their recipe: short sounds synthesised
# with SoX and encoded with LAME as bare runs of MPEG-1 Layer III frames at 44,100 Hz and 256 kbit/s
# (-t: no Info/Xing frame; no tag option, so no ID3 tag; no -p, so no CRC), the shape of stream
# the decoder is held to.
#   tones_stereo.mp3  1.2 s, 440 Hz left and 660 Hz right at 0.3
#   sweep_mono.mp3    0.4 s, a 300-1200 Hz sweep at 0.4
#   buzz_stereo.mp3   0.3 s, an 880 Hz square left and a 220 Hz sine right at 0.4
#                     (together the three stay below full scale, so the mixer's sum is exact)
#   click_mono.mp3, click_stereo.mp3
#                     0.1 s, a single-sample click of 30000/32768 at the very start, then silence
#                     (in both channels of the stereo one)
# What the tests read of them is that shape, the channel counts, the lengths the frame headers
# give, the levels and where the click lands; another SoX or LAME version may encode other bytes.
# Deterministic with a given SoX and LAME: sox runs with -R (its dither's fixed seed).
#
# Usage: platform/tests/audio/make-fixtures.sh [OUTPUT_DIR]   (default: data/ beside this script)
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath "${1:-$here/data}")
for tool in sox lame; do
    command -v "$tool" >/dev/null || { echo "make-fixtures: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

readonly RATE=44100
SYNTH=(sox -R -q -n -r "$RATE" -b 16)
encode() { lame --silent -t --cbr -b 256 "$1" "$out/$2"; }

"${SYNTH[@]}" -c 2 "$tmp/tones.wav" synth 1.2 sine 440 sine 660 vol 0.3
encode "$tmp/tones.wav" tones_stereo.mp3

"${SYNTH[@]}" -c 1 "$tmp/sweep.wav" synth 0.4 sine 300-1200 vol 0.4
encode "$tmp/sweep.wav" sweep_mono.mp3

"${SYNTH[@]}" -c 2 "$tmp/buzz.wav" synth 0.3 square 880 sine 220 vol 0.4
encode "$tmp/buzz.wav" buzz_stereo.mp3

# The click: 16-bit little-endian samples, 30000 (0x7530) first, in every channel.
click() {
    local channels=$1 name=$2 samples=$((RATE / 10))
    {
        for ((c = 0; c < channels; c++)); do printf '\x30\x75'; done
        head -c $(((samples - 1) * channels * 2)) /dev/zero
    } >"$tmp/$name.raw"
    sox -q -t raw -r "$RATE" -e signed-integer -b 16 -c "$channels" -L "$tmp/$name.raw" "$tmp/$name.wav"
    encode "$tmp/$name.wav" "$name.mp3"
}
click 1 click_mono
click 2 click_stereo
echo "made in $out: tones_stereo.mp3 sweep_mono.mp3 buzz_stereo.mp3 click_mono.mp3 click_stereo.mp3"
