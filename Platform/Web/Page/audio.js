// Browsers allow sound only after a tap, so nothing is fetched or played before the first one.

export class Speaker {
  #context;
  #clips = new Map();
  #sources = [];

  constructor() {
    document.addEventListener("click", () => this.#wake(), { capture: true });
    document.addEventListener("visibilitychange", () => {
      if (this.#running) this.#ignoreFailure(document.hidden ? this.#context.suspend() : this.#context.resume());
    });
  }

  /** An `engine::AudioSource`. */
  source({ loop }) {
    let gain;
    let playing;
    let wanted;
    let volume = 1;
    const start = async () => {
      const request = wanted;
      if (!this.#running || !request) return;
      const buffer = await this.#load(request.clip);
      if (request !== wanted || !buffer || !this.#running) return;
      if (!gain) (gain = new GainNode(this.#context, { gain: volume })).connect(this.#context.destination);
      playing?.stop();
      playing = new AudioBufferSourceNode(this.#context, { buffer, loop });
      playing.connect(gain);
      playing.start();
    };
    if (loop) this.#sources.push(start);
    return {
      play(clip) {
        wanted = { clip };
        start();
      },
      setVolume(value) {
        if (value !== volume && gain) gain.gain.value = value;
        volume = value;
      },
    };
  }

  close() {
    if (this.#running) this.#ignoreFailure(this.#context.close());
  }

  get #running() {
    return this.#context && this.#context.state !== "closed";
  }

  // Opening the audio device takes a while, so it waits until the first tap has been painted.
  #wake() {
    if (this.#running && this.#context.state === "suspended") this.#ignoreFailure(this.#context.resume());
    if (this.#context) return;
    const open = () => {
      if (this.#context) return;
      this.#context = new AudioContext();
      for (const start of this.#sources) start();
    };
    requestAnimationFrame(() => setTimeout(open, 100));
  }

  // A clip that can't be had stays silent, and is tried again the next time.
  #load(clip) {
    if (!this.#clips.has(clip)) {
      const buffer = fetch(`sounds/${clip}.ogg`)
        .then((response) => response.arrayBuffer())
        .then((bytes) => this.#context.decodeAudioData(bytes))
        .catch(() => void this.#clips.delete(clip));
      this.#clips.set(clip, buffer);
    }
    return this.#clips.get(clip);
  }

  #ignoreFailure(promise) {
    promise.catch(() => {});
  }
}
