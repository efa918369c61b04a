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
    if (resume === null) return;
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
    Delete: 83, Insert: 82, Home: 71, End: 79, PageUp: 73, PageDown: 81,
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, ContextMenu: 93,
    F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
  };
  const KeypadCodes = {
    Numpad8: 72, Numpad2: 80, Numpad4: 75, Numpad6: 77, Numpad7: 71, Numpad1: 79,
    Numpad9: 73, Numpad3: 81,
  };
  const ControlCodes = {Backspace: 8, Tab: 9, Enter: 13, Escape: 27};
  const ShiftTab = 15;

  // Every key the game takes is kept from the browser, so that Tab leaves
  // the focus where it is and the arrows, Space and the page keys do not
  // scroll.
  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    if (event.target !== typing && event.target instanceof HTMLElement &&
        event.target.closest('button, a, input, textarea')) {
      return;
    }
    const character = [...event.key].length === 1;
    if (event.key === 'Tab' && event.shiftKey) {
      push(Extended, 0, 0, 0, ShiftTab);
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
  // connected: the d-pad and the left stick give the directions, buttons 0
  // (A), 1 (B), 9 (Start) and the shoulders 4 and 5 their presses, as the
  // PadButton numbers of src/platform/platform.h. A direction held presses
  // again after PadRepeatFirstMs, then every PadRepeatMs; the stick pushes
  // past StickPushed and lets go below StickReleased (of its full reach).
  const PadButtons = [[12, 0], [13, 1], [14, 2], [15, 3], [0, 4], [1, 5], [9, 6], [4, 7], [5, 8]];
  const PadRepeatFirstMs = 400, PadRepeatMs = 150;
  const StickPushed = 0.5, StickReleased = 0.25;
  const pads = [];
  let polling = false;

  function hold(held, direction, t) {
    held.direction = direction;
    held.at = t + PadRepeatFirstMs;
  }

  function repeatHeld(held, t) {
    if (held.direction < 0 || t < held.at) return;
    held.at = t + PadRepeatMs;
    push(PadPressed, 0, 0, 0, held.direction);
  }

  // How far the stick is pushed towards the direction (Up, Down, Left, Right).
  function along(direction, x, y) {
    return [-y, y, -x, x][direction];
  }

  function readPad(pad, t) {
    const state = pads[pad.index] ||
        (pads[pad.index] = {down: [], dpad: {direction: -1}, stick: {direction: -1}});
    for (const [standard, button] of PadButtons) {
      const down = Boolean(pad.buttons[standard] && pad.buttons[standard].pressed);
      if (down && !state.down[standard]) {
        push(PadPressed, 0, 0, 0, button);
        if (button < 4) hold(state.dpad, button, t);
      } else if (!down && state.down[standard] && state.dpad.direction === button) {
        state.dpad.direction = -1;
      }
      state.down[standard] = down;
    }
    const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    const stick = state.stick;
    if (stick.direction >= 0 && along(stick.direction, x, y) < StickReleased) stick.direction = -1;
    if (stick.direction < 0 && Math.max(Math.abs(x), Math.abs(y)) >= StickPushed) {
      const direction = Math.abs(x) >= Math.abs(y) ? (x > 0 ? 3 : 2) : (y > 0 ? 1 : 0);
      push(PadPressed, 0, 0, 0, direction);
      hold(stick, direction, t);
    }
    repeatHeld(state.dpad, t);
    repeatHeld(stick, t);
  }

  function pollPads() {
    const t = now();
    let any = false;
    for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
      if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
      any = true;
      readPad(pad, t);
    }
    polling = any;
    if (any) requestAnimationFrame(pollPads);
  }

  window.addEventListener('gamepadconnected', () => {
    if (!polling) pollPads();
  });
  window.addEventListener('gamepaddisconnected', (event) => {
    delete pads[event.gamepad.index];
  });

  // Phones show their keyboard for a text field only: what is typed there
  // (and not already taken as a key press) reaches the game as keys.
  typing.addEventListener('input', (event) => {
    if (event.inputType === 'deleteContentBackward') {
      push(KeyCode, 0, 0, 0, 8);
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
  const page = {
    times,

    draw(screen, palette, top, bottom) {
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
