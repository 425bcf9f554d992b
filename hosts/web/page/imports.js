// What the page supplies to the game. ../page.h is the other side of this file.

const WASI_NOT_SUPPORTED = 52;

export function importsFor(game, { save, network, sound, keyboard, painting }) {
  const { texts } = game;
  const page = {
    NextTextSize: () => texts.nextSize(),
    TakeText: (destination) => texts.take(destination),

    ReadSave: () => save.read().forEach((text) => texts.queue(text)),
    SetSaveAside: () => save.setAside(),
    WriteSave: (text, whole) => save.write(texts.at(text), whole),

    ReadLogin: () => texts.queue(save.readLogin()),
    WriteLogin: (text) => save.writeLogin(texts.at(text)),
    Fetch: (request, timeout) => network.send(JSON.parse(texts.at(request)), timeout),
    NextAnswer() {
      const answer = network.answers.shift();
      if (answer) texts.queue(answer.body);
      return answer?.status ?? -1;
    },
    IsOnline: () => navigator.onLine,

    PlayMusic: (clip) => sound.playMusic(texts.at(clip)),
    StopMusic: () => sound.stopMusic(),
    SetMusicVolume: (volume) => sound.setVolume("music", volume),
    PlayCue: (clip) => sound.playCue(texts.at(clip)),
    SetCueVolume: (volume) => sound.setVolume("cue", volume),

    OpenKeyboard: (text, ...rest) => keyboard.open(texts.at(text), ...rest),
    CloseKeyboard: () => keyboard.close(),

    Clip: (...values) => painting.add("clip", ...values),
    Box: (...values) => painting.add("box", ...values),
    Sprite: (file, ...rest) => painting.addSprite(texts.at(file), ...rest),
    Letters: (text, ...rest) => painting.add("letters", texts.at(text), ...rest),

    LocalSeconds: () => Date.now() / 1000 - new Date().getTimezoneOffset() * 60,
    OpenWebPage: (url) => open(texts.at(url), "_blank", "noopener"),
    Log: (line) => console.log(texts.at(line)),
    Report: (json) => (game.report = JSON.parse(texts.at(json))),
  };

  // The C library would like files, to print its last words to. It does without.
  const system = new Proxy({}, { get: () => () => WASI_NOT_SUPPORTED });
  return { page, wasi_snapshot_preview1: system };
}
