// Music and cues. A phone lets a page sound only once it has been touched.

const MUSIC_PREFIX = "BGM_";

export class Sound {
  #folder;
  #clips;
  #context = null;
  #volumes = { music: 1, cue: 1 };
  #outputs = {};
  #cues = new Map();
  #track = null; // the music that is wanted: its clip, and its source once that is playing

  constructor({ folder, files }) {
    this.#folder = folder;
    this.#clips = files.map((file) => file.replace(".mp3", ""));
  }

  // To be called at every touch, since a phone call can also put the sound to sleep.
  wake() {
    if (!this.#context) this.#open();
    this.resume();
  }

  pause() {
    this.#context?.suspend().catch(() => {});
  }

  resume() {
    this.#context?.resume().catch(() => {});
  }

  setVolume(kind, volume) {
    this.#volumes[kind] = volume;
    if (this.#context) this.#outputs[kind].gain.value = volume;
  }

  async playMusic(clip) {
    this.stopMusic();
    const track = (this.#track = { clip });
    // Decoded music is large, so only the track that is playing is kept.
    const buffer = this.#context && (await this.#decode(clip));
    if (buffer && track === this.#track) track.source = this.#play(buffer, "music");
  }

  stopMusic() {
    this.#track?.source?.stop();
    this.#track = null;
  }

  // A cue that has not arrived is skipped rather than played late.
  playCue(clip) {
    const buffer = this.#cues.get(clip);
    if (buffer && this.#context.state === "running") this.#play(buffer, "cue");
  }

  // Fetches every clip, one after another, into the browser's cache.
  async prefetch() {
    for (const clip of this.#clips) await this.#fetch(clip).catch(() => {});
  }

  #open() {
    if (!window.AudioContext) return;
    this.#context = new AudioContext();
    for (const [kind, gain] of Object.entries(this.#volumes)) {
      this.#outputs[kind] = new GainNode(this.#context, { gain });
      this.#outputs[kind].connect(this.#context.destination);
    }
    for (const clip of this.#clips.filter((name) => !name.startsWith(MUSIC_PREFIX))) {
      this.#decode(clip).then((buffer) => this.#cues.set(clip, buffer));
    }
    if (this.#track) this.playMusic(this.#track.clip);
  }

  async #fetch(clip) {
    return (await fetch(`${this.#folder}/${clip}.mp3`)).arrayBuffer();
  }

  #decode(clip) {
    return this.#fetch(clip)
      .then((bytes) => this.#context.decodeAudioData(bytes))
      .catch(() => null);
  }

  #play(buffer, kind) {
    const source = new AudioBufferSourceNode(this.#context, { buffer, loop: kind === "music" });
    source.connect(this.#outputs[kind]);
    source.start();
    return source;
  }
}
