#!/bin/bash
# Synthesises the game's three sounds with SoX and encodes them with LAME:
#   inicio.mp3  start jingle, joint stereo, 316 frames (8.25 s)
#   morte.mp3   falling game-over sting, mono, 53 frames (1.38 s)
#   kill.mp3    short punchy kill hit, joint stereo, 24 frames (0.63 s)
# Each file is a bare run of MPEG-1 Layer III frames at 44,100 Hz and 256 kbit/s:
# -t drops LAME's Info/Xing frame, no tag option is given so no ID3 tag is written,
# and no -p so frames carry no CRC.
#
# Deterministic: sox runs with -R (fixed seed for its noise generators and dither),
# LAME has no random choices, so two runs give the same bytes.
# Made with SoX v14.4.2 and LAME 3.100 (Debian 12); other versions may encode differently.
#
# Usage: tools/assetgen/sounds.sh [OUTPUT_DIR]   (default: the repository's assets/)
set -euo pipefail
export LC_ALL=C

here=$(cd "$(dirname "$0")" && pwd)
out=$(realpath "${1:-$here/../../assets}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

readonly RATE=44100
# LAME 3.100 writes ceil(samples / 1152) + 1 frames (its encoder delay and flush),
# so a WAV of (frames - 1) * 1152 - 576 samples sits safely inside the wanted count.
wav_samples() { echo $(( ($1 - 1) * 1152 - 576 )); }

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# Equal-tempered pitch of a note name such as C5, F#4 or Bb2 (A4 = 440 Hz).
hz() {
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        for (i = 1; i <= 12; i++) semi[names[i]] = i - 1
        semi["Db"] = 1; semi["Eb"] = 3; semi["Gb"] = 6; semi["Ab"] = 8; semi["Bb"] = 10
        name = substr(n, 1, length(n) - 1); octave = substr(n, length(n))
        printf "%.4f", 440 * 2 ^ ((semi[name] - 9) / 12 + octave - 4)
    }'
}

# Every intermediate file is 32-bit float so headroom and precision are never an issue.
SOX=(sox -R -q)
FLOAT=(-r "$RATE" -e floating-point -b 32)
count=0
# Sets NEXT to a fresh temporary file name (a function, not $(...), so the counter survives).
next() { count=$((count + 1)); NEXT="$tmp/$count.wav"; }

# A soft electric-piano tone: a few harmonics, the higher ones dying sooner and faster;
# a half-sine attack so notes start without a click.
#   epiano OUT START_S NOTE LENGTH_S GAIN PAN(-1 left .. 1 right) [ATTACK_S]
epiano() {
    local o=$1 start=$2 f len=$4 gain=$5 pan=$6 attack=${7:-0.004}
    f=$(hz "$3")
    local parts=() k amp frac shape d
    # harmonic, level, share of the note's length, decay shape (t linear, l exponential)
    for spec in "1 0.62 1.0 t" "2 0.22 0.55 l" "3 0.10 0.35 l" "4 0.06 0.22 l"; do
        read -r k amp frac shape <<<"$spec"
        d=$(calc "$len * $frac")
        local p; next; p=$NEXT
        "${SOX[@]}" -n "${FLOAT[@]}" -c 1 "$p" \
            synth "$d" sine "$(calc "$f * $k")" fade h "$attack" fade "$shape" 0 "$d" "$(calc "$d - $attack")"
        parts+=(-v "$amp" "$p")
    done
    "${SOX[@]}" -m "${parts[@]}" "${FLOAT[@]}" -c 2 "$o" \
        remix "1v$(calc "$gain * (1 - $pan) / 2")" "1v$(calc "$gain * (1 + $pan) / 2")" \
        pad "$start"
}

# Mixes the given files into OUT; sox scales each by 1/n (unless -v levels are given),
# so the sum cannot clip.
mixall() {
    local o=$1; shift
    "${SOX[@]}" -m "$@" "${FLOAT[@]}" "$o"
}

# Trims or pads to exactly SAMPLES, fades the last FADE_S seconds, normalises the peak
# to PEAK_DB and encodes with LAME in channel MODE (j or m).
finish() {
    local in=$1 samples=$2 fade=$3 peak=$4 mode=$5 mp3=$6
    local wav="$tmp/final.wav"
    local have; have=$(soxi -s "$in")
    local fit=(trim 0 "${samples}s")
    ((have < samples)) && fit=(pad 0 "$((samples - have))s")
    "${SOX[@]}" "$in" -b 16 "$wav" "${fit[@]}" fade h 0 "${samples}s" "$fade" gain -n "$peak"
    lame --quiet -t --cbr -b 256 --resample 44.1 -m "$mode" "$wav" "$mp3"
}

# --- inicio: a three-bar phrase over C - Am F - G, landing on a ringing C chord ----------
make_inicio() {
    local e=0.2   # one eighth note, in seconds (150 beats per minute)
    local files=() f t note len
    # Melody (start in eighths, note, length in eighths), slightly right of centre.
    while read -r t note len; do
        next; f=$NEXT
        epiano "$f" "$(calc "$t * $e")" "$note" "$(calc "$len * $e * 1.6")" 0.55 0.25
        files+=("$f")
    done <<'EOF'
0 C5 1
1 E5 1
2 G5 1
3 C6 2
5 G5 1
6 E5 2
8 A5 1
9 C6 1
10 E6 2
12 D6 1
13 C6 1
14 A5 2
16 B5 1
17 D6 1
18 G6 2
20 F6 1
21 D6 1
22 B5 1
23 D6 1
EOF
    # The last melody note and its sparkle ring out over the final chord.
    next; f=$NEXT; epiano "$f" "$(calc "24 * $e")" C6 3.2 0.6 0.2; files+=("$f")
    next; f=$NEXT; epiano "$f" "$(calc "24 * $e + 0.06")" E6 2.6 0.18 0.5; files+=("$f")
    next; f=$NEXT; epiano "$f" "$(calc "24 * $e + 0.12")" G6 2.2 0.14 0.6; files+=("$f")
    next; f=$NEXT; epiano "$f" "$(calc "24 * $e + 0.18")" C7 1.8 0.10 0.7; files+=("$f")
    # Bass, centred.
    while read -r t note len; do
        next; f=$NEXT
        epiano "$f" "$(calc "$t * $e")" "$note" "$(calc "$len * $e * 1.1")" 0.5 0
        files+=("$f")
    done <<'EOF'
0 C3 8
8 A2 4
12 F2 4
16 G2 8
24 C3 16
EOF
    # Chords, soft attack, left of centre.
    while read -r t len gain notes; do
        for note in $notes; do
            next; f=$NEXT
            epiano "$f" "$(calc "$t * $e")" "$note" "$(calc "$len * $e * 1.2")" "$gain" -0.35 0.03
            files+=("$f")
        done
    done <<'EOF'
0 8 0.16 E4 G4
8 4 0.16 E4 A4
12 4 0.16 F4 A4
16 8 0.16 D4 G4 B4
24 17 0.22 C4 E4 G4
EOF
    mixall "$tmp/inicio_dry.wav" "${files[@]}"
    # sox's reverb stops with its input: pad first so the tail can ring.
    "${SOX[@]}" "$tmp/inicio_dry.wav" "$tmp/inicio_wet.wav" pad 0 1 reverb 45 40 70 100 12
    finish "$tmp/inicio_wet.wav" "$(wav_samples 316)" 1.2 -3 j "$out/inicio.mp3"
}

# --- morte: three falling brass steps, then a long wobbling slide down an octave ---------
make_morte() {
    local files=() f t note
    brass() {   # brass OUT START_S FREQ_FROM FREQ_TO LENGTH_S
        local p q
        next; p=$NEXT; next; q=$NEXT
        "${SOX[@]}" -n "${FLOAT[@]}" -c 1 "$p" synth "$5" sawtooth "$3:$4" vol 0.5 \
            lowpass 1400 lowpass 2200 fade h 0.015 "$5" 0.06
        "${SOX[@]}" -n "${FLOAT[@]}" -c 1 "$q" synth "$5" sine "$(calc "$3 / 2"):$(calc "$4 / 2")" \
            fade h 0.015 "$5" 0.06
        "${SOX[@]}" -m -v 0.7 "$p" -v 0.5 "$q" "${FLOAT[@]}" "$1" pad "$2"
    }
    while read -r t note; do
        next; f=$NEXT; brass "$f" "$t" "$(hz "$note")" "$(hz "$note")" 0.2; files+=("$f")
    done <<'EOF'
0.00 G4
0.22 F#4
0.44 F4
EOF
    next; f=$NEXT
    brass "$tmp/slide.wav" 0.66 "$(hz E4)" "$(hz E3)" 0.68
    "${SOX[@]}" "$tmp/slide.wav" "$f" tremolo 7 45
    files+=("$f")
    mixall "$tmp/morte_dry.wav" "${files[@]}"
    "${SOX[@]}" "$tmp/morte_dry.wav" "$tmp/morte_wet.wav" pad 0 0.5 reverb 25 50 40
    finish "$tmp/morte_wet.wav" "$(wav_samples 53)" 0.15 -3.5 m "$out/morte.mp3"
}

# --- kill: a falling kick with body, a short noise crack and a falling "pew", driven -------
make_kill() {
    local kick noise left right snap zap
    next; kick=$NEXT; next; noise=$NEXT; next; left=$NEXT; next; right=$NEXT
    next; snap=$NEXT; next; zap=$NEXT
    "${SOX[@]}" -n "${FLOAT[@]}" -c 2 "$kick" synth 0.3 sine 180-40 fade h 0.002 0.3 0.28
    # sox gives every channel the same noise; the two halves of one longer run make the
    # crack's channels differ, which gives it some width.
    "${SOX[@]}" -n "${FLOAT[@]}" -c 1 "$noise" synth 0.14 whitenoise vol 0.4 \
        highpass 2000 lowpass 9000
    "${SOX[@]}" "$noise" "$left" trim 0 0.07
    "${SOX[@]}" "$noise" "$right" trim 0.07 0.07
    "${SOX[@]}" -M "$left" "$right" "$snap" fade h 0.001 0.07 0.065
    "${SOX[@]}" -n "${FLOAT[@]}" -c 2 "$zap" synth 0.2 square 900-150 vol 0.2 \
        lowpass 3500 fade h 0.002 0.2 0.17
    mixall "$tmp/kill_dry.wav" -v 0.5 "$kick" -v 0.3 "$snap" -v 0.25 "$zap"
    "${SOX[@]}" "$tmp/kill_dry.wav" "$tmp/kill_wet.wav" overdrive 8 gain -n -6 \
        pad 0 0.5 reverb 20 50 30 100 0 -4
    finish "$tmp/kill_wet.wav" "$(wav_samples 24)" 0.12 -3 j "$out/kill.mp3"
}

mkdir -p "$out"
make_inicio
make_morte
make_kill
