// The page around the game: the canvas that shows the 320 x 200 screen in
// 4:3, what the player does with mouse, pen, fingers, keyboard and gamepads
// as input events (in screen pixels where they point), the waits the game
// hands to the browser, the text screen with the closing line, and the
// buttons under the picture. The game's backend calls
// it through Module.page (steine_library.js).
'use strict';

(function () {
  const Width = 320;
  const Height = 200;
  // Kinds of events, as src/platform/web/web_backend.h numbers them.
  const Moved = 0, Down = 1, Up = 2, Character = 3, KeyCode = 4, Extended = 5, Resized = 6;
  const FingerDown = 7, FingerMoved = 8, FingerUp = 9, FingerCancelled = 10, PadPressed = 11;
  const PadReleased = 12, StickMoved = 13;
  // The key codes of src/platform/key_codes.h, which the build writes in here.
  const Keys = {@STEINE_KEY_CODES@};

  const tag = navigator.language || '';
  const german = tag === '' || /^de([-_]|$)/i.test(tag);
  const words = german
    ? {loading: 'Das Spiel wird geladen …', again: 'Noch einmal spielen',
       fullscreen: 'Vollbild', keyboard: 'Tastatur'}
    : {loading: 'Loading the game …', again: 'Play again', fullscreen: 'Full screen',
       keyboard: 'Keyboard'};
  document.documentElement.lang = german ? 'de' : 'en';
  document.querySelectorAll('[data-lang]').forEach((element) => {
    element.hidden = element.dataset.lang !== (german ? 'de' : 'en');
  });

  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  const textScreen = document.getElementById('text-screen');
  const textLines = document.getElementById('text-lines');
  const againButton = document.getElementById('again');
  const fullscreenButton = document.getElementById('fullscreen');
  const keyboardButton = document.getElementById('keyboard');
  const typing = document.getElementById('typing');
  const status = document.getElementById('status');
  againButton.textContent = words.again;
  fullscreenButton.textContent = words.fullscreen;
  keyboardButton.textContent = words.keyboard;
  status.textContent = words.loading;

  // The screen as the game drew it, one canvas pixel per screen pixel.
  const frame = document.createElement('canvas');
  frame.width = Width;
  frame.height = Height;
  const frameContext = frame.getContext('2d', {alpha: false, willReadFrequently: true});
  const image = frameContext.createImageData(Width, Height);
  const pixels = new Uint32Array(image.data.buffer);
  const colours = new Uint32Array(256);
  // The screen enlarged by whole factors, pixel for pixel, before the last
  // smooth step to the canvas: every screen pixel keeps the same size and
  // only the edges between them are blended (the desktop's sharp scaling).
  const enlarged = document.createElement('canvas');
  const enlargedContext = enlarged.getContext('2d', {alpha: false});

  const times = {start: performance.now(), firstPicture: 0, draws: 0};
  let queue = [];
  let resume = null;
  let timer = 0;

  function now() {
    return Math.ceil(performance.now());
  }

  function wakeGame() {
    if (resume === null || playStopped()) return;
    const go = resume;
    resume = null;
    clearTimeout(timer);
    timer = 0;
    go();
  }

  function push(kind, x, y, button, code) {
    queue.push([kind, now(), x, y, button, code]);
    wakeGame();
  }

  function widen(v) {
    return Math.floor(Math.min(v, 63) * 255 / 63);
  }

  // Shows rows top .. bottom-1 of the screen on the canvas (all of them
  // without arguments). The smooth step blends each row with its
  // neighbours, so it is drawn from one row more on each side and clipped
  // to the rows' own band.
  function showFrame(top = 0, bottom = Height) {
    const width = canvas.width;
    const height = canvas.height;
    const across = Math.max(1, Math.floor(width / Width));
    const down = Math.max(1, Math.floor(height / Height));
    if (across * Width === width && down * Height === height) {
      context.imageSmoothingEnabled = false;
      context.drawImage(frame, 0, top, Width, bottom - top, 0, top * down, width,
                        (bottom - top) * down);
      return;
    }
    if (enlarged.width !== across * Width || enlarged.height !== down * Height) {
      enlarged.width = across * Width;
      enlarged.height = down * Height;
      top = 0;
      bottom = Height;
    }
    enlargedContext.imageSmoothingEnabled = false;
    enlargedContext.drawImage(frame, 0, top, Width, bottom - top, 0, top * down, enlarged.width,
                              (bottom - top) * down);
    const from = Math.max(top - 1, 0);
    const to = Math.min(bottom + 1, Height);
    const scale = height / Height;
    const clipTop = Math.floor(top * scale);
    context.save();
    context.beginPath();
    context.rect(0, clipTop, width, Math.ceil(bottom * scale) - clipTop);
    context.clip();
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low';
    context.drawImage(enlarged, 0, from * down, enlarged.width, (to - from) * down,
                      0, from * scale, width, (to - from) * scale);
    context.restore();
  }

  // The largest 4:3 picture the stage holds, in device pixels for a crisp
  // picture at any devicePixelRatio.
  function layOut() {
    const areaWidth = stage.clientWidth;
    const areaHeight = stage.clientHeight;
    const width = Math.max(1, Math.floor(Math.min(areaWidth, areaHeight * 4 / 3)));
    const height = Math.max(1, Math.floor(width * 3 / 4));
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    showFrame();
  }

  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * Width / box.width);
    const y = Math.floor((event.clientY - box.top) * Height / box.height);
    return [Math.min(Math.max(x, 0), Width - 1), Math.min(Math.max(y, 0), Height - 1)];
  }

  function buttonBit(button) {
    return button === 0 ? 1 : button === 2 ? 2 : button === 1 ? 4 : 0;
  }

  // Fingers, each by the lowest index free when it touched (what a tap or a
  // long press means is the game's own rule). Every finger reported down is
  // reported up or cancelled once.
  const fingers = [];

  function fingerEvent(kind, event) {
    let index = fingers.indexOf(event.pointerId);
    if (kind === FingerDown) {
      if (index >= 0) return;
      index = fingers.indexOf(undefined);
      if (index < 0) index = fingers.length;
      fingers[index] = event.pointerId;
    } else if (index < 0) {
      return;
    } else if (kind !== FingerMoved) {
      fingers[index] = undefined;
    }
    const [x, y] = screenPoint(event);
    push(kind, x, y, 0, index);
  }

  // The page lost the fingers (the tab was left): none of them clicks.
  function cancelFingers() {
    fingers.forEach((id, index) => {
      if (id !== undefined) push(FingerCancelled, 0, 0, 0, index);
    });
    fingers.length = 0;
  }

  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (event.pointerType === 'touch') return fingerEvent(FingerDown, event);
    const bit = buttonBit(event.button);
    if (bit === 0) return;
    canvas.setPointerCapture(event.pointerId);
    const [x, y] = screenPoint(event);
    push(Down, x, y, bit, 0);
  });
  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'touch') return fingerEvent(FingerMoved, event);
    const [x, y] = screenPoint(event);
    push(Moved, x, y, 0, 0);
  });
  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'touch') return fingerEvent(FingerUp, event);
    const bit = buttonBit(event.button);
    if (bit === 0) return;
    const [x, y] = screenPoint(event);
    push(Up, x, y, bit, 0);
  });
  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'touch') fingerEvent(FingerCancelled, event);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  window.addEventListener('blur', cancelFingers);

  // Keys without a character: their PC scan codes. The keypad's moving keys
  // give theirs whatever Num Lock says (with it on, their digit as well, for
  // the name entry).
  const ScanCodes = {
    Delete: Keys.DeleteScan, Insert: Keys.InsertScan, Home: Keys.HomeScan, End: Keys.EndScan,
    PageUp: Keys.PageUpScan, PageDown: Keys.PageDownScan, ArrowUp: Keys.UpScan,
    ArrowDown: Keys.DownScan, ArrowLeft: Keys.LeftScan, ArrowRight: Keys.RightScan,
    ContextMenu: Keys.MenuScan,
  };
  for (let k = 1; Keys.F1Scan + k - 1 <= Keys.F10Scan; ++k) ScanCodes['F' + k] = Keys.F1Scan + k - 1;
  const KeypadCodes = {
    Numpad8: Keys.UpScan, Numpad2: Keys.DownScan, Numpad4: Keys.LeftScan,
    Numpad6: Keys.RightScan, Numpad7: Keys.HomeScan, Numpad1: Keys.EndScan,
    Numpad9: Keys.PageUpScan, Numpad3: Keys.PageDownScan,
  };
  const ControlCodes = {
    Backspace: Keys.BackspaceCode, Tab: Keys.TabCode, Enter: Keys.ReturnCode,
    Escape: Keys.EscapeCode,
  };

  // Every key the game takes is kept from the browser, so that Tab leaves
  // the focus where it is and the arrows, Space and the page keys do not
  // scroll.
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey && !event.altKey && !event.metaKey && event.code === 'KeyZ') {
      push(KeyCode, 0, 0, 0, Keys.ControlZCode);
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    if (event.target !== typing && event.target instanceof HTMLElement &&
        event.target.closest('button, a, input, textarea')) {
      return;
    }
    const character = [...event.key].length === 1;
    if (event.key === 'Tab' && event.shiftKey) {
      push(Extended, 0, 0, 0, Keys.ShiftTabScan);
    } else if (event.key in ControlCodes) {
      push(KeyCode, 0, 0, 0, ControlCodes[event.key]);
    } else if (event.code in KeypadCodes) {
      push(Extended, 0, 0, 0, KeypadCodes[event.code]);
      if (character) push(Character, 0, 0, 0, event.key.codePointAt(0));
    } else if (event.key in ScanCodes) {
      push(Extended, 0, 0, 0, ScanCodes[event.key]);
    } else if (character) {
      push(Character, 0, 0, 0, event.key.codePointAt(0));
    } else {
      return;
    }
    event.preventDefault();
  });
  // The Menu key opens the in-game menu, not the browser's.
  window.addEventListener('contextmenu', (event) => {
    if (event.target === document.body || event.target === canvas) event.preventDefault();
  });

  // Gamepads in the standard layout, read at the page's frames while one is
  // connected: the d-pad, buttons 0 (A), 1 (B), 3 (Y), 9 (Start) and the
  // shoulders 4 and 5 as they go down and up, as the PadButton numbers of
  // src/platform/platform.h, and the left stick's axes (-32768 .. 32767)
  // as they move. What a held direction or a pushed stick presses is the
  // game's to say.
  const PadButtons = [[12, 0], [13, 1], [14, 2], [15, 3], [0, 4], [1, 5], [9, 6], [4, 7], [5, 8],
                      [3, 9]];
  const pads = [];
  let polling = false;

  function axis(value) {
    return Math.round(Math.max(-1, Math.min(1, value || 0)) * 32767);
  }

  function readPad(pad) {
    const state = pads[pad.index] || (pads[pad.index] = {down: [], x: 0, y: 0});
    for (const [standard, button] of PadButtons) {
      const down = Boolean(pad.buttons[standard] && pad.buttons[standard].pressed);
      if (down !== Boolean(state.down[standard])) {
        push(down ? PadPressed : PadReleased, 0, 0, pad.index, button);
      }
      state.down[standard] = down;
    }
    const x = axis(pad.axes[0]), y = axis(pad.axes[1]);
    if (x !== state.x || y !== state.y) push(StickMoved, x, y, pad.index, 0);
    state.x = x;
    state.y = y;
  }

  // A pad unplugged lets go of whatever it held.
  function letGo(index) {
    const state = pads[index];
    if (!state) return;
    for (const [standard, button] of PadButtons) {
      if (state.down[standard]) push(PadReleased, 0, 0, index, button);
    }
    if (state.x !== 0 || state.y !== 0) push(StickMoved, 0, 0, index, 0);
    delete pads[index];
  }

  function pollPads() {
    let any = false;
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
      if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
      any = true;
      readPad(pad);
    }
    polling = any;
    if (any) requestAnimationFrame(pollPads);
  }

  window.addEventListener('gamepadconnected', () => {
    if (!polling) pollPads();
  });
  window.addEventListener('gamepaddisconnected', (event) => letGo(event.gamepad.index));

  // Phones show their keyboard for a text field only: what is typed there
  // (and not already taken as a key press) reaches the game as keys.
  typing.addEventListener('input', (event) => {
    if (event.inputType === 'deleteContentBackward') {
      push(KeyCode, 0, 0, 0, Keys.BackspaceCode);
    } else if (event.data) {
      for (const character of event.data) push(Character, 0, 0, 0, character.codePointAt(0));
    }
    typing.value = '';
  });
  keyboardButton.addEventListener('click', () => typing.focus());
  keyboardButton.hidden = !window.matchMedia('(pointer: coarse)').matches;

  fullscreenButton.addEventListener('click', () => {
    // Keys go to the game again, not to the button.
    fullscreenButton.blur();
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen();
    }
  });

  window.addEventListener('resize', () => {
    layOut();
    push(Resized, 0, 0, 0, 0);
  });
  // Sound: browsers let a page make sound only after a click or a key, so
  // the audio context is made by the first of them; sounds asked for before
  // then are not heard. Each sound's buffer is made once.
  let audio = null;
  const soundBuffers = new Map();
  function startAudio() {
    if (audio !== null || typeof AudioContext === 'undefined') return;
    audio = new AudioContext();
  }
  function start(buffer, volume) {
    const source = audio.createBufferSource();
    const gain = audio.createGain();
    gain.gain.value = volume / 100;
    source.buffer = buffer;
    source.connect(gain).connect(audio.destination);
    source.start();
  }
  window.addEventListener('pointerdown', startAudio, {capture: true, once: true});
  window.addEventListener('keydown', startAudio, {capture: true, once: true});

  // One tab plays at a time: the tab that plays holds the page's lock (Web
  // Locks, shared by the page's tabs like its store). A tab opened beside it
  // has the game show its notice, and takes the lock when the player wants
  // to play there; the tab whose lock was taken stops for good: it keeps
  // its files, says so, and draws, hears and stores nothing more (the game
  // in it never wakes again). Without Web Locks every tab plays.
  const PlayLock = 'steine-play';
  let playing = !navigator.locks;
  let stopped = false;
  function playStopped() {
    return stopped;
  }
  function holdPlay(done) {
    playing = true;
    done();
    return new Promise(() => {});  // held while the page lives
  }
  function stopPlay(error) {
    if (!error || error.name !== 'AbortError') return console.warn('steine: the play lock:', error);
    stopped = true;
    playing = false;
    if (audio !== null) audio.close();
    canvas.style.display = 'none';
    textScreen.hidden = true;
    status.textContent = german
      ? 'Steine wird jetzt in einem anderen Tab gespielt. Dieser Tab ist angehalten; ' +
        'neu geladen spielt er wieder hier.'
      : 'Steine is now played in another tab. This one has stopped; reload it to play here.';
    status.hidden = false;
  }
  // Answers whether another tab plays (true) once that is known.
  function claimPlay(done) {
    if (playing) return done(false);
    navigator.locks.request(PlayLock, {ifAvailable: true},
                            (lock) => (lock === null ? done(true) : holdPlay(() => done(false))))
      .catch(stopPlay);
  }
  function takeOverPlay(done) {
    if (playing) return done();
    navigator.locks.request(PlayLock, {steal: true}, () => holdPlay(done)).catch(stopPlay);
  }

  const page = {
    times,
    claimPlay,
    takeOverPlay,
    playStopped,
    soundsAsked: [],

    // 'none' until the first click or key made the audio context.
    audioState() {
      return audio === null ? 'none' : audio.state;
    },

    // How many sounds the page has ready to play.
    soundsReady() {
      return [...soundBuffers.values()].filter((b) => b instanceof AudioBuffer).length;
    },

    playSoundFile(id, file, volume) {
      page.soundsAsked.push(id);
      if (audio === null || audio.state !== 'running') return;
      const buffer = soundBuffers.get(id);
      if (buffer instanceof AudioBuffer) return start(buffer, volume);
      if (buffer !== undefined) return;  // still on its way: this play is dropped
      soundBuffers.set(id, 'loading');
      fetch('sounds/' + file)
        .then((response) => response.arrayBuffer())
        .then((bytes) => audio.decodeAudioData(bytes))
        .then((decoded) => {
          soundBuffers.set(id, decoded);
          start(decoded, volume);
        })
        .catch(() => soundBuffers.delete(id));
    },

    playSound(id, samples, rate, volume) {
      page.soundsAsked.push(id);
      if (audio === null || audio.state !== 'running') return;
      let buffer = soundBuffers.get(id);
      if (buffer === undefined) {
        buffer = audio.createBuffer(1, samples.length, rate);
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
        soundBuffers.set(id, buffer);
      }
      start(buffer, volume);
    },

    draw(screen, palette, top, bottom) {
      if (playStopped()) return;
      for (let i = 0; i < 255; ++i) {
        colours[i] = 0xff000000 | widen(palette[3 * i + 2]) << 16 |
                     widen(palette[3 * i + 1]) << 8 | widen(palette[3 * i]);
      }
      colours[255] = 0xff000000;
      for (let i = top * Width; i < bottom * Width; ++i) pixels[i] = colours[screen[i]];
      frameContext.putImageData(image, 0, 0, 0, top, Width, bottom - top);
      showFrame(top, bottom);
      times.draws += 1;
      if (times.firstPicture === 0 && screen.some((pixel) => pixel !== 0)) {
        times.firstPicture = performance.now();
        status.hidden = true;
      }
    },

    takeEvents(capacity) {
      const taken = queue.slice(0, capacity);
      queue = queue.slice(taken.length);
      return taken;
    },

    // Resumes the game once input comes or the time has passed; a negative
    // time waits for input alone.
    wait(milliseconds, go) {
      resume = go;
      if (queue.length > 0) return wakeGame();
      if (milliseconds >= 0) timer = setTimeout(wakeGame, milliseconds);
    },

    showPointer(visible) {
      canvas.style.cursor = visible ? 'default' : 'none';
    },

    textMode(text) {
      if (text) {
        textLines.textContent = '';
      }
      canvas.hidden = text;
      textScreen.hidden = !text;
      againButton.hidden = true;
    },

    print(line) {
      const shown = document.createElement('p');
      shown.textContent = line;
      textLines.appendChild(shown);
    },

    language() {
      return tag;
    },

    reducedMotion() {
      return window.matchMedia !== undefined &&
          window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    },

    waitForPlayAgain(go) {
      againButton.hidden = false;
      againButton.focus();
      againButton.onclick = () => {
        againButton.onclick = null;
        againButton.hidden = true;
        go();
      };
    },

    storeProblem(error) {
      console.warn('steine: the browser\'s store:', error);
    },

    // A part of the screen as last drawn (all of it without arguments),
    // RGBA: for tests.
    frameRgba(x = 0, y = 0, width = Width, height = Height) {
      return Array.from(frameContext.getImageData(x, y, width, height).data);
    },
  };

  window.steinePage = page;
  window.Module = {
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  layOut();
  const script = document.createElement('script');
  script.src = 'steine.js';
  document.body.appendChild(script);
})();
