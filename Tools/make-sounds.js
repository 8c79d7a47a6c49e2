// Synthesises the two effects and the music. Their results are kept in `Assets/Sounds`.
// Usage: node Tools/make-sounds.js (needs oggenc, from Debian's vorbis-tools)

import { execFileSync } from "node:child_process";

const RATE = 22050;
const BEAT = 0.9;

// The five tones gong, shang, jue, zhi and yu on D. A degree of 5 is gong an octave up, -1 is yu an octave down.
const SEMITONES = [0, 2, 4, 7, 9];
const pitch = (degree) => 293.66 * 2 ** (Math.floor(degree / 5) + SEMITONES.at(degree % 5) / 12);

// Bars of four beats: the bass's degree, then the melody as degree and length.
// prettier-ignore
const BARS = [
  [-5, [2, 1], [3, 1], [4, 2]],            [-6, [5, 1.5], [4, 0.5], [3, 2]],
  [-5, [2, 1], [3, 0.5], [2, 0.5], [1, 2]], [-7, [0, 1], [-1, 1], [1, 2]],
  [-5, [2, 1], [3, 1], [4, 1], [5, 1]],    [-4, [6, 1.5], [5, 0.5], [4, 2]],
  [-7, [3, 1], [4, 0.5], [3, 0.5], [2, 1], [1, 1]], [-5, [0, 4]],
  [-6, [4, 2], [5, 1], [7, 1]],            [-4, [6, 1.5], [5, 0.5], [4, 2]],
  [-7, [3, 1], [5, 1], [4, 1], [3, 1]],    [-8, [2, 4]],
  [-6, [-1, 1], [0, 1], [1, 1], [2, 1]],   [-7, [3, 1.5], [2, 0.5], [1, 2]],
  [-4, [2, 1], [1, 1], [-1, 1], [-2, 1]],  [-5, [0, 4]],
];

/** Adds a plucked string, whose higher partials die first. What rings past the end wraps round, so a loop is seamless. */
function pluck(samples, start, frequency, loudness, ringing) {
  for (let i = 0; i < ringing * 6 * RATE; ++i) {
    const t = i / RATE;
    let value = 0;
    for (let n = 1; n <= 6; ++n) {
      value += (Math.sin(2 * Math.PI * n * frequency * t) * Math.exp((-t * n ** 0.8) / ringing)) / n ** 1.5;
    }
    samples[(Math.round(start * RATE) + i) % samples.length] += loudness * value * Math.min(1, t / 0.004);
  }
}

function music() {
  const samples = new Float32Array(Math.round(BARS.length * 4 * BEAT * RATE));
  BARS.forEach(([bass, ...melody], bar) => {
    let beat = bar * 4;
    pluck(samples, beat * BEAT, pitch(bass), 0.08, 1.8);
    pluck(samples, (beat + 2) * BEAT, pitch(bass + 3), 0.04, 1.4);
    for (const [degree, length] of melody) {
      pluck(samples, beat * BEAT, pitch(degree), 0.1, 0.6 + 0.2 * length);
      beat += length;
    }
  });
  return samples;
}

function effect(firstDegree, secondDegree) {
  const samples = new Float32Array(Math.round(0.36 * RATE));
  pluck(samples, 0, pitch(firstDegree), 0.2, 0.035);
  pluck(samples, 0.05, pitch(secondDegree), 0.2, 0.05);
  return samples;
}

for (const [name, samples] of Object.entries({ open: effect(5, 8), close: effect(3, 0), music: music() })) {
  const format = ["--raw", "--raw-chan=1", `--raw-rate=${RATE}`];
  execFileSync(
    "oggenc",
    ["--quiet", ...format, "--quality=0", "--serial=1", `--output=Assets/Sounds/${name}.ogg`, "-"],
    {
      input: Buffer.from(Int16Array.from(samples, (value) => value * 32767).buffer),
    },
  );
}
